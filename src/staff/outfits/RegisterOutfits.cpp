#include "staff/outfits/RegisterOutfits.h"

#include "engine/assets/Registry.h"
#include "staff/outfits/EmployeeSkinController.h"
#include "staff/outfits/PopupEmployeeManager.h"
#include "staff/outfits/PopupEmployeeStore.h"

void RegisterOutfits(Registry& registry) {
    registry.Add<EmployeeSkinController, PopupEmployeeManager, PopupEmployeeStore>();
}
