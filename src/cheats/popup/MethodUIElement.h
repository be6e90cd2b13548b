#pragma once

#include <string>
#include <vector>

#include "cheats/framework/CheatMethodInfo.h"
#include "engine/object/AppState.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class TextField;
class Toggle;

/// One argument of a cheat in the method editor: a switch for a yes/no parameter, a text field for the rest.
class ParameterUIElement : public Component {
public:
    static void Describe(Schema<ParameterUIElement>& s);

    /// `type` is the short name of the parameter's type, such as "Int32".
    void Initialize(const std::string& type, const std::string& name);
    /// Back to the text or switch of a fresh row.
    void ResetValues();
    /// Nothing when the text does not read as the type, or the type is none that the editor can type.
    CheatValue GetObjectValue() const;
    /// "True" or "False" for a yes/no parameter, else the field's text.
    std::string GetStringValue() const;

    bool IsBool() const { return isBool; }

private:
    Ref<Text> title;
    Ref<TextField> noBoolParameter;
    Ref<Toggle> boolParameter;
    bool isBool = false;
    std::string type;
};

/// One cheat of the method editor: its name and description, and when opened its arguments and the button that runs
/// it. One row is open at a time; the layout binds a tap on the row's head to `OnClickOption`.
class MethodUIElement : public Component {
public:
    static void Describe(Schema<MethodUIElement>& s);

    /// The one open row, while it lives.
    static inline PerApp<Ref<MethodUIElement>> LastPressed;

    void OnCreate() override;

    void Initialize(const CheatMethodInfo& method);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    /// Runs the cheat with the typed arguments, unless one of them does not read as its type.
    void OnSave();
    void OnCancel();
    /// A star set or cleared keeps the snapshot index on disk in step; which way it went does not matter.
    void OnImportantChanged(bool value);

    const CheatMethodInfo& Cheat() const { return cheat; }

private:
    Ref<Text> title;
    Ref<Text> description;
    Ref<GameObject> prefabParameter;
    Ref<Button> Apply;
    Ref<GameObject> ExtraPanel;
    Ref<GameObject> MethodsContainer;

    CheatMethodInfo cheat;
    std::vector<Ref<GameObject>> Parameters;
};

/// Stands for a list of cheats in layouts that hold one; it shows nothing of its own.
class MethodsUIElement : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<MethodsUIElement>&) {}
    // It shows nothing of its own, so a cheat changes nothing on it.
    void Initialize(const CheatMethodInfo&) {}
};
