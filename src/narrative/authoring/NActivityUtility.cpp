/*
 * Answers questions about activity kinds and their classes from one shared registry. `Initialize`
 * has to run first: until then a lookup by class gives nothing, and a lookup by kind throws.
 */
#include "narrative/authoring/NActivityUtility.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/authoring/KindRegistry.h"

const TypeInfo* NActivityControllerAssetCreationInfo::ControllerType() const {
    return controllerType.empty() ? &TypeOf<NActivityController>() : Assets().Types().FindType(controllerType);
}

namespace NActivityUtility {
namespace {

PerApp<KindRegistry<NActivityData, NRequiredActivityInfo, &NRequiredActivityInfo::ActivityType>> kinds;

}  // namespace

void Initialize() {
    kinds->Fill();
}

std::optional<NActivityType> GetActivityTypeFromSystemType(const std::type_info& type) {
    for (const NRequiredActivityInfo& info : kinds->All()) {
        // Compares the exact class, so a class derived from a registered one does not match
        // through its base.
        if (info.SystemType == type) return info.ActivityType;
    }
    return std::nullopt;
}

const NRequiredActivityInfo& GetRequiredActivityInfoByType(const NActivityType& type) {
    return kinds->At(type);
}

std::vector<const std::type_info*> GetSystemTypesFromActivityTypes(std::span<const NActivityType> types) {
    // Keeps the order and repeats of the input; a single unregistered kind throws, so no partial
    // list comes back.
    return kinds->SystemTypesOf(types);
}

}  // namespace NActivityUtility
