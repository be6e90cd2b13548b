/*
 * Enters the commands on saved variables, the typing say dialogs and the menus with their buttons
 * in the caller's registry, one `Add` call for each group of related types.
 */
#include "dialogue/RegisterDialogue.h"

#include "dialogue/SavedVariableCommands.h"
#include "dialogue/menu/MarrowMenu.h"
#include "dialogue/menu/MarrowStoreMenu.h"
#include "dialogue/menu/MenuDialogButton.h"
#include "dialogue/menu/TryBuy.h"
#include "dialogue/say/MarrowTypanim.h"
#include "engine/assets/Registry.h"

void RegisterDialogue(Registry& registry) {
    registry.Add<SetSavedCommand, GetSavedCommand>();
    registry.Add<MarrowTypanimSayDialog, MarrowTypanimWriter, MarrowFlowtaleTypanimPlayer>();
    registry.Add<MenuDialogButton, KNMarrowMenuButton>();
    registry.Add<MarrowMenu, KNMarrowMenu, MarrowStoreMenu, TryBuy>();
}
