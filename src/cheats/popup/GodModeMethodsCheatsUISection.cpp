/*
 * Lists the framework's cheats as a two-level browser, classes first and then the methods of the
 * chosen class, with a text filter over either level. `OnCreate` loads the methods and derives the
 * distinct class names; each showing starts again from the class list. `OnClass` holds the level:
 * -1 means the class list, any other value is an index into `Class`. Each change of view destroys
 * the children of `methodsContent` and builds new ones, so rows keep no state between views.
 */
#include "cheats/popup/GodModeMethodsCheatsUISection.h"

#include <algorithm>

#include "cheats/popup/MethodUIElement.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace {

constexpr std::string_view kReturn = "< Return";

// An object without children, or whose first child holds no text, is left as it is. Inactive texts
// are found too.
void LabelFirstChild(GameObject& object, const std::string& text) {
    if (object.ChildCount() == 0) return;
    if (const Ref<Text> label = object.Child(0)->GetComponentInChildren<Text>(Include::Inactive)) label->SetText(text);
}

}  // namespace

void GodModeMethodsCheatsUISection::Describe(Schema<GodModeMethodsCheatsUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("classContent", &GodModeMethodsCheatsUISection::classContent);
    s.Field("classPrefab", &GodModeMethodsCheatsUISection::classPrefab).Required();
    s.Field("filterText", &GodModeMethodsCheatsUISection::filterText).Required();
    s.Field("filterClear", &GodModeMethodsCheatsUISection::filterClear).Required();
    s.Field("methodsContent", &GodModeMethodsCheatsUISection::methodsContent).Required();
    s.Field("methodPrefab", &GodModeMethodsCheatsUISection::methodPrefab).Required();
    s.Field("returnFromClass", &GodModeMethodsCheatsUISection::returnFromClass).Required();
    s.Action("OnClearFilter", &GodModeMethodsCheatsUISection::OnClearFilter);
    s.Action("OnReturnButtonClick", &GodModeMethodsCheatsUISection::OnReturnButtonClick);
    s.Action("OnCancelButtonClick", &GodModeMethodsCheatsUISection::OnCancelButtonClick);
}

// The results point into `methods`, so that vector must outlive them and must not change while
// they are used.
std::vector<const CheatMethodInfo*> GodModeMethodsCheatsUISection::Matches(const std::vector<CheatMethodInfo>& methods,
                                                                           std::string_view filter,
                                                                           std::string_view className) {
    const auto holds = [filter](const std::string& text) { return Strings::ContainsIgnoreCase(text, filter); };
    std::vector<const CheatMethodInfo*> found;
    for (const CheatMethodInfo& method : methods) {
        if (!className.empty() && method.ClassName() != className) continue;
        // The class name counts as a match only in a search over all classes. Inside one class it
        // would be the same for each method, so a filter such as "kelp" within a class named
        // "KelpnookCheats" would match all of its methods and narrow nothing.
        if (holds(method.MethodName()) || holds(method.MethodDescription()) ||
            (className.empty() && holds(method.ClassName()))) {
            found.push_back(&method);
        }
    }
    return found;
}

void GodModeMethodsCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    filterText->onValueChanged.Add(this, &GodModeMethodsCheatsUISection::OnChangeFilter);
    filterClear->onClick.Add(this, &GodModeMethodsCheatsUISection::OnClearFilter);
    ListenWhileAlive(returnFromClass->onClick, &GodModeMethodsCheatsUISection::OnReturnButtonClick);
    *methods = CheatMethodInvoker::GetAllCheatMethods();
    Class.clear();
    // Keeps each class once, in the order of first appearance: methods of classes A, B, A give A,
    // B.
    for (const CheatMethodInfo& method : *methods) {
        if (std::ranges::find(Class, method.ClassName()) == Class.end()) Class.push_back(method.ClassName());
    }
}

void GodModeMethodsCheatsUISection::OnShown() {
    returnFromClass->SetInteractable(false);
    SetReturnLabel(std::string(kReturn));
    OnClass = -1;
    // Set without notifying, so that `OnChangeFilter` does not build a list here; `AddAllClasses`
    // below does it once.
    filterText->SetValueWithoutNotify("");
    filterClear->Owner().SetActive(false);
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::SetReturnLabel(const std::string& text) {
    LabelFirstChild(returnFromClass->Owner(), text);
}

void GodModeMethodsCheatsUISection::AddAllClasses() {
    methodsContent->DestroyChildren();
    for (int index = 0; index < static_cast<int>(Class.size()); ++index) {
        const Ref<GameObject> button = Instantiate(classPrefab, methodsContent);
        LabelFirstChild(*button, Class[index]);
        if (const Ref<Button> press = button->GetComponent<Button>()) {
            // The handler keeps the index, not the name. It stays valid because `Class` is filled
            // only in `OnCreate`.
            press->onClick.Add(this, [this, index] { OnOpenClass(index); });
        }
    }
}

void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
    if (index < 0 || index >= static_cast<int>(Class.size())) return;
    OnClass = index;
    SetReturnLabel(std::string(kReturn) + " from \"" + Class[index] + "\"");
    returnFromClass->SetInteractable(true);
    methodsContent->DestroyChildren();
    for (const CheatMethodInfo& method : *methods) {
        if (method.ClassName() == Class[index]) AddMethod(method);
    }
}

void GodModeMethodsCheatsUISection::AddMethod(const CheatMethodInfo& method) {
    const Ref<GameObject> row = Instantiate(methodPrefab, methodsContent);
    if (const Ref<MethodUIElement> element = row->GetComponent<MethodUIElement>()) element->Initialize(method);
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
    // The level is reset before the filter is cleared. Clearing can raise `OnChangeFilter` with an
    // empty text, and that would open the class again if `OnClass` still held its index.
    OnClass = -1;
    SetReturnLabel(std::string(kReturn));
    returnFromClass->SetInteractable(false);
    AddAllClasses();
    OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnCancelButtonClick() {
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
    // Unlike the reset in `OnShown`, this notifies, so `OnChangeFilter` brings back the unfiltered
    // view of the current level.
    filterText->SetValue("");
    filterClear->Owner().SetActive(false);
}

void GodModeMethodsCheatsUISection::OnChangeFilter(const std::string& value) {
    // An empty text is no search: it restores the full list of classes, or all methods of the open
    // class, without the limit on results.
    if (value.empty()) {
        if (OnClass < 0) {
            AddAllClasses();
            filterClear->Owner().SetActive(false);
        } else {
            OnOpenClass(OnClass);
        }
        return;
    }
    filterClear->Owner().SetActive(true);
    methodsContent->DestroyChildren();
    // An empty name makes `Matches` search all classes.
    const std::string className = OnClass < 0 ? std::string() : Class[OnClass];
    const std::vector<const CheatMethodInfo*> found = Matches(*methods, value, className);
    // The limit bounds the rows built at each change of the text: 20 matches give 15 rows, the
    // first ones in the order of `methods`.
    for (std::size_t index = 0; index < found.size() && index < kMaxFilterResults; ++index) AddMethod(*found[index]);
}
