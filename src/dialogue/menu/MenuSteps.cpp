/*
 * Picks the dialog that menu commands share, readies it for an option and decides whether that
 * option is hidden. The active dialog is shared state, so a command that wants a certain one must
 * call ChooseDialog before PrepareDialog.
 */
#include "dialogue/menu/MenuSteps.h"

#include "dialogue/say/SubstituteText.h"
#include "engine/flowchart/Block.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "narrative/flowcharts/MarrowMenuDialog.h"
#include "narrative/flowcharts/NarrativeAssets.h"

void MenuSteps::ChooseDialog(Ref<MenuDialog> explicitDialog, std::string_view key) {
    if (explicitDialog) {
        // A flowchart's file can name only a template, which stands for its live copy.
        const GameObject& object = explicitDialog->Owner();
        // The live copy is found by the template's object name, so that name must match the key of
        // the dialog.
        const bool isLive = object.IsChildOf(WorldRoot());
        *MenuDialog::ActiveMenuDialog = isLive ? explicitDialog : NarrativeAssets::GetMenuDialog(object.Name());
    } else if (!key.empty()) {
        *MenuDialog::ActiveMenuDialog = NarrativeAssets::GetMenuDialog(key);
    }
}

Ref<MenuDialog> MenuSteps::PrepareDialog(std::string_view title, const Flowchart& flowchart) {
    const Ref<MenuDialog> dialog = MenuDialog::GetMenuDialog();
    if (!dialog) return nullptr;
    dialog->SetActive(true);
    if (const auto own = dialog.As<MarrowMenuDialog>(); own && own->Canvas())
        own->Canvas()->worldCamera = Camera::Main();
    // An empty title leaves the one that the dialog already has.
    if (!title.empty()) dialog->SetTitle(SubstituteText::SubstituteVariables(title, flowchart));
    return dialog;
}

bool MenuSteps::IsHidden(bool hideIfVisited, const BlockLink& target, const BooleanData& hideThisOption) {
    // The link is tested before its block is read. An option that leads nowhere can thus be hidden
    // only by `hideThisOption`.
    return (hideIfVisited && target && target.Get()->GetExecutionCount() > 0) || hideThisOption.Value();
}
