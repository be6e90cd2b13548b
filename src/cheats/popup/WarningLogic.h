#pragma once

#include <string>

#include "engine/object/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Text;

/// A question panel of a cheats section, with up to two answers. Callers use it in the order `SetTexts`,
/// `SetCallBacks`, `ShowWarning`; a press runs the caller's action and then closes the panel.
class WarningLogic : public Component {
public:
    static void Describe(Schema<WarningLogic>& s);

    /// An empty option hides its button.
    void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
    /// Drops whatever the buttons called before.
    void SetCallBacks(Callback<> yesAction, Callback<> noAction = {});
    void ShowWarning();
    void CloseWarning();

private:
    static void Label(Button& button, const std::string& text);

    Ref<Text> message;
    /// Each has a text label as its first child.
    Ref<Button> yes;
    Ref<Button> no;
};
