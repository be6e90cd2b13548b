/*
 * Builds the single `Registry` that the program launches from. `GameRegistry` hands out a constant
 * reference to a registry that `RegisterEveryFolder` fills by passing it through one call for each
 * folder. The sequence of those calls is the start-up order, so moving a line changes how the game
 * starts even though it still compiles.
 */
#include "app/Registration.h"

#include "cheats/RegisterCheats.h"
#include "core/RegisterCore.h"
#include "core/tutorial/RegisterTutorialFramework.h"
#include "device/RegisterDevice.h"
#include "dialogue/RegisterDialogue.h"
#include "dialogue/RegisterStory.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "engine/assets/Registry.h"
#include "kitchen/RegisterKitchen.h"
#include "kitchen/recipes/RegisterRecipes.h"
#include "meta/catalogue/RegisterCatalogue.h"
#include "meta/daily/RegisterDaily.h"
#include "meta/hud/RegisterHud.h"
#include "meta/map/RegisterMap.h"
#include "meta/overlays/RegisterOverlays.h"
#include "meta/pass/RegisterPass.h"
#include "meta/quests/RegisterQuests.h"
#include "meta/shop/RegisterShop.h"
#include "meta/tasks/RegisterTasks.h"
#include "narrative/RegisterNarrative.h"
#include "promo/RegisterPromo.h"
#include "qa/RegisterQa.h"
#include "restaurant/RegisterRestaurant.h"
#include "save/RegisterSave.h"
#include "services/RegisterServices.h"
#include "services/auth/RegisterAuth.h"
#include "staff/RegisterStaff.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/later/RegisterLaterTutorials.h"
#include "ui/audio/RegisterGameAudio.h"
#include "ui/camera/RegisterCamera.h"
#include "ui/components/RegisterUiComponents.h"
#include "ui/localization/RegisterLocalization.h"
#include "ui/particles/RegisterFlyingIcons.h"
#include "ui/popups/RegisterPopups.h"

namespace {

/// One line for each folder, lower layers first: start-up steps run in this order.
Registry RegisterEveryFolder() {
    // One object goes through all the calls below, so each folder adds to what the earlier ones
    // left. A new folder belongs after those whose start-up steps must run before its own.
    Registry registry;
    RegisterEngine(registry);
    RegisterDevice(registry);
    RegisterSave(registry);
    RegisterLocalization(registry);
    RegisterCore(registry);
    RegisterTutorialFramework(registry);
    RegisterCamera(registry);
    RegisterFlyingIcons(registry);
    RegisterUiComponents(registry);
    RegisterPopups(registry);
    RegisterGameAudio(registry);
    RegisterDialogue(registry);
    RegisterEconomy(registry);
    RegisterHud(registry);
    RegisterShop(registry);
    RegisterOverlays(registry);
    RegisterCatalogue(registry);
    RegisterMap(registry);
    RegisterStaff(registry);
    RegisterQuests(registry);
    RegisterTasks(registry);
    RegisterDaily(registry);
    RegisterPass(registry);
    RegisterServices(registry);
    RegisterAuth(registry);
    RegisterNarrative(registry);
    RegisterStory(registry);
    RegisterRestaurant(registry);
    RegisterRecipes(registry);
    RegisterKitchen(registry);
    RegisterTutorial(registry);
    RegisterLaterTutorials(registry);
    RegisterPromo(registry);
    RegisterQa(registry);
    RegisterCheats(registry);
    return registry;
}

}  // namespace

const Registry& GameRegistry() {
    // A function-local static is built on the first call, not before `main`, and later calls
    // return the same object. Its initialisation happens once even if several threads arrive
    // together. The registry lives until the program exits, so callers may keep the reference.
    static const Registry registry = RegisterEveryFolder();
    return registry;
}
