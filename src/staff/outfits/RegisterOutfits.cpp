/*
 * Adds the skin controller, the employees popup and its outfit store to the registry, then the
 * outfit record variables of the restaurants.
 */
#include "staff/outfits/RegisterOutfits.h"

#include "economy/tables/RestaurantNames.h"
#include "engine/assets/Registry.h"
#include "staff/outfits/EmployeeSkinController.h"
#include "staff/outfits/OutfitRecords.h"
#include "staff/outfits/PopupEmployeeManager.h"
#include "staff/outfits/PopupEmployeeStore.h"

void RegisterOutfits(Registry& registry) {
    registry.Add<EmployeeSkinController, PopupEmployeeManager, PopupEmployeeStore>();
    AddRestaurantNames(registry, "variable", OutfitRecords::Variables);
}
