/*
 * Describes the settings of a menu option and tells which block it leads to.
 */
#include "engine/flowchart/commands/MenuCommand.h"

#include "engine/flowchart/Block.h"
#include "engine/flowchart/dialogs/MenuDialog.h"

void MenuCommand::Describe(Schema<MenuCommand>& s) {
    s.Field("text", &MenuCommand::text);
    s.Field("description", &MenuCommand::description);
    s.Field("targetBlock", &MenuCommand::targetBlock);
    s.Field("hideIfVisited", &MenuCommand::hideIfVisited);
    s.Field("interactable", &MenuCommand::interactable);
    s.Field("setMenuDialog", &MenuCommand::setMenuDialog);
    s.Field("hideThisOption", &MenuCommand::hideThisOption);
}

void MenuCommand::GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const {
    // An option whose link finds no block adds nothing, so an empty result stands for an option
    // that starts none.
    if (targetBlock) blocks.emplace_back(targetBlock.Get());
}
