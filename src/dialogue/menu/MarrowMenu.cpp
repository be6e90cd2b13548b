/*
 * Menu commands that each add one option to a menu dialog and go on without waiting for the
 * choice. Both get the dialog from OpenDialog. MarrowMenu hands it the target block, while
 * KNMarrowMenu hands it a callback that starts the block and keeps the back key off until the
 * flowchart has no executing block.
 */
#include "dialogue/menu/MarrowMenu.h"

#include "dialogue/menu/MenuSteps.h"
#include "dialogue/say/SubstituteText.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// The chosen block has already started, and may even have ended.
Routine GuardBackKey(Ref<Flowchart> flowchart) {
    // The flag is shared by the whole game. Afterwards it is set to whether the tutorial is
    // finished, not to its earlier value, so during the tutorial the key stays off.
    Log::Info("Disable back button");
    *PopupNavigationController::AllowBackButton = false;
    // A flowchart that is destroyed ends the wait as well, so the key is not held off by one that
    // is gone.
    co_await Until{[&] { return !flowchart || !flowchart->HasExecutingBlocks(); }};
    *PopupNavigationController::AllowBackButton = KNTutorialManager::isTutorialFinished();
    Log::Info("Enable back button");
}

void ChooseGuarded(MenuDialog& dialog, Ref<Block> target) {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->SetSelected(nullptr);
    dialog.StopAllRoutines();
    dialog.Choose(target);
    // Started after Choose, since the wait would end at once if no block were executing yet. It is
    // detached because it has to outlast the dialog's own routines. Without a target no block
    // starts, and the key is left alone.
    if (target) StartDetached(GuardBackKey(&target->GetFlowchart()));
}

}  // namespace

void MarrowMenu::Describe(Schema<MarrowMenu>& s) {
    s.Extends<MenuCommand>();
    s.Field("menuTitle", &MarrowMenu::menuTitle);
    s.Field("selectedDialog", &MarrowMenu::selectedDialog);
    s.Field("menuButton", &MarrowMenu::menuButton);
}

void MarrowMenu::OnEnter() {
    if (const Ref<MenuDialog> dialog = OpenDialog(menuTitle))
        dialog->AddOption(OptionLabel(), interactable.Value(), IsHidden(), targetBlock.Get(), menuButton);
    Continue();
}

std::string MarrowMenu::GetSummary() const {
    if (!targetBlock) return "Error: No target block selected";
    if (text.empty()) return "Error: No button text selected";
    return fmt::format("\"{}\" : {}", OptionLabel(), targetBlock.Name());
}

Ref<MenuDialog> MarrowMenu::OpenDialog(std::string_view title) const {
    // PrepareDialog is not told which dialog to use, so the choice has to come first.
    MenuSteps::ChooseDialog(setMenuDialog, selectedDialog);
    return MenuSteps::PrepareDialog(title, GetFlowchart());
}

std::string MarrowMenu::OptionLabel() const {
    return SubstituteText::SubstituteVariables(text, GetFlowchart());
}

bool MarrowMenu::IsHidden() const {
    return MenuSteps::IsHidden(hideIfVisited, targetBlock, hideThisOption);
}

void KNMarrowMenu::Describe(Schema<KNMarrowMenu>& s) {
    s.Extends<MarrowMenu>();
    s.Field("menuName", &KNMarrowMenu::menuName);
    s.Field("buttonType", &KNMarrowMenu::buttonType);
    s.Field("buttonIcon", &KNMarrowMenu::buttonIcon);
}

void KNMarrowMenu::OnEnter() {
    if (const Ref<MenuDialog> dialog = OpenDialog(menuName)) {
        // The icon is written to the template and not to the new option, so it must be there
        // before AddButton is called for that type.
        if (buttonType == ButtonType::WithIcon) SetTemplateIcon(*dialog);
        dialog->AddButton(static_cast<int>(buttonType));
        // The choice comes after OnEnter has returned, so the callback holds its own references to
        // the dialog and the block and does not use the command.
        const Callback<> choose{dialog, [dialog, target = Ref(targetBlock.Get())] { ChooseGuarded(*dialog, target); }};
        dialog->AddOption(OptionLabel(), interactable.Value(), IsHidden(), choose, nullptr);
    }
    Continue();
}

void KNMarrowMenu::SetTemplateIcon(const MenuDialog& dialog) const {
    RunGuarded("setting an option's icon", [&] {
        // The button type doubles as the index of its template. A dialog with too few buttons
        // makes at() throw, which is why this runs guarded.
        const Ref<Button> original = dialog.OptionButtons().at(static_cast<int>(ButtonType::WithIcon));
        original->GetComponent<KNMarrowMenuButton>()->Icon()->sprite = buttonIcon;
    });
}

void KNMarrowMenuButton::Describe(Schema<KNMarrowMenuButton>& s) {
    // Required because SetTemplateIcon writes through the icon without a null test.
    s.Field("icon", &KNMarrowMenuButton::icon).Required();
}
