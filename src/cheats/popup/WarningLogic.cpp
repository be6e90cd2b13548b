/*
 * Shows one reusable question panel whose two buttons get new texts and actions for each question.
 * Listeners build up from SetCallBacks to ShowWarning, and CloseWarning empties them, so no
 * question inherits the actions of the last.
 */
#include "cheats/popup/WarningLogic.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void WarningLogic::Describe(Schema<WarningLogic>& s) {
    s.Field("message", &WarningLogic::message).Required();
    s.Field("yes", &WarningLogic::yes).Required();
    s.Field("no", &WarningLogic::no).Required();
    s.Action("CloseWarning", &WarningLogic::CloseWarning);
}

void WarningLogic::Label(Button& button, const std::string& text) {
    button.Owner().SetActive(!text.empty());
    if (text.empty() || button.Owner().ChildCount() == 0) return;
    if (const Ref<Text> label = button.Owner().Child(0)->GetComponent<Text>()) label->SetText(text);
}

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
    message->SetText(text);
    Label(*yes, option1);
    Label(*no, option2);
}

void WarningLogic::SetCallBacks(Callback<> yesAction, Callback<> noAction) {
    yes->onClick.Clear();
    no->onClick.Clear();
    yes->onClick.Add(std::move(yesAction));
    if (noAction) no->onClick.Add(std::move(noAction));
}

void WarningLogic::ShowWarning() {
    // The closing listener is added after the caller's action, so the action runs first.
    // SetCallBacks clears both lists, so calling it after this would leave buttons that no longer
    // close the panel.
    yes->onClick.Add(this, &WarningLogic::CloseWarning);
    no->onClick.Add(this, &WarningLogic::CloseWarning);
    Owner().SetActive(true);
}

void WarningLogic::CloseWarning() {
    Owner().SetActive(false);
    yes->onClick.Clear();
    no->onClick.Clear();
}
