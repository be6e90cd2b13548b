#pragma once

#include <string>
#include <vector>

#include "cheats/framework/CheatMethodInfo.h"
#include "cheats/popup/CheatsUISection.h"

class Button;
class Text;
class TextField;

/// Every cheat that the cheat framework lists, class by class: a button per class, and inside a class a row per cheat
/// that runs it with typed arguments. A filter searches the cheats of all classes, or of the open one.
class GodModeMethodsCheatsUISection : public CheatsUISection {
public:
    /// At most this many matches of a filter are listed.
    static constexpr std::size_t kMaxFilterResults = 15;

    static void Describe(Schema<GodModeMethodsCheatsUISection>& s);

    /// The cheats whose name, class or description holds `filter`, ignoring case; within `className` when given.
    static std::vector<const CheatMethodInfo*> Matches(const std::vector<CheatMethodInfo>& methods,
                                                       std::string_view filter, std::string_view className = {});

    void OnCreate() override;
    void OnShown() override;

    void OnChangeFilter(const std::string& value);
    void OnClearFilter();
    void AddAllClasses();
    void OnOpenClass(int index);
    void OnReturnButtonClick();
    void OnCancelButtonClick();

private:
    void AddMethod(const CheatMethodInfo& method);
    void SetReturnLabel(const std::string& text);

    Ref<GameObject> classContent;
    Ref<GameObject> classPrefab;
    Ref<TextField> filterText;
    Ref<Button> filterClear;
    Ref<GameObject> methodsContent;
    Ref<GameObject> methodPrefab;
    Ref<Button> returnFromClass;

    static inline PerApp<std::vector<CheatMethodInfo>> methods;
    int OnClass = -1;
    std::vector<std::string> Class;
};
