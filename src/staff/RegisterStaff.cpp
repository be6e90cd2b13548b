#include "staff/RegisterStaff.h"

#include "engine/assets/Registry.h"
#include "staff/characters/ChefController.h"
#include "staff/characters/EmployeeTimer.h"

void RegisterStaff(Registry& registry) {
    registry.Add<KNNInteractionController, EmptyCharacterController, ChefController, EmployeeTimer>();
}
