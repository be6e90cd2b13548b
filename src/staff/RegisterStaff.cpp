/*
 * Adds the staff component types to the registry it is given, in batches by area, and passes the
 * same registry on to the outfits' own registration and to the helper for restaurant names. It
 * keeps no state of its own.
 */
#include "staff/RegisterStaff.h"

#include "economy/tables/RestaurantNames.h"
#include "engine/assets/Registry.h"
#include "staff/characters/ChefController.h"
#include "staff/characters/EmployeeTimer.h"
#include "staff/characters/SpecialCharacterController.h"
#include "staff/decoration/AdCounterInPopups.h"
#include "staff/decoration/DecorationItemManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/decoration/FurnitureItemManager.h"
#include "staff/decoration/PopupDecorationManager.h"
#include "staff/decoration/PopupFurnitureManager.h"
#include "staff/decoration/PopupPurchase.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/employees/EmployeeEffects.h"
#include "staff/employees/EmployeeRoles.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "staff/outfits/RegisterOutfits.h"
#include "staff/repair/BrokenActivityController.h"
#include "staff/repair/PopupRepairManager.h"
#include "staff/repair/SideRoomController.h"
#include "staff/repair/TutorialR2MainBar.h"

void RegisterStaff(Registry& registry) {
    // `KNNInteractionController` and `EmptyCharacterController` have no include of their own
    // above; their header comes in through ChefController.h, so it must stay reachable from there.
    registry.Add<KNNInteractionController, SpecialCharacterController, EmptyCharacterController, ChefController,
                 EmployeeTimer>();
    registry.Add<RestaurantDecorationController, WallExtrasController>();
    registry.Add<TradingManagerUI, DecorationMenu, FurnitureItemManager, PopupFurnitureManager, DecorationItemManager,
                 PopupDecorationManager, PopupPurchase, AdCounterInPopups>();
    registry.Add<BrokenActivityController, AdRepair, BeltAnimationController, TutorialR2MainBar>();
    registry.Add<SideRoomController, PopupRepairManager>();
    // The member is handed over as a pointer, so renaming `CounterVariables` breaks the build
    // here, while a change to the text "variable" would compile unnoticed.
    AddRestaurantNames(registry, "variable", &BrokenActivityController::CounterVariables);
    RegisterOutfits(registry);
    registry.Add<EmployeeEffects, EmployeeController, AssistantEmployeeController, WaitressEmployeeController,
                 HandymanEmployeeController, ManagerEmployeeController, TasterEmployeeController>();
}
