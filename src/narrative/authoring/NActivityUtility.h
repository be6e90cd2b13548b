#pragma once

#include <span>

#include "narrative/activities/NActivityType.h"

class GameObject;

/// Tells an authoring tool how to create the object of an activity.
struct NActivityControllerAssetCreationInfo {
    /// The plain activity controller for an empty name; null for an unknown one.
    const TypeInfo* ControllerType() const;

    std::string controllerType;
    Ref<GameObject> controllerTemplate;
};

/// Maps the kinds of activity to their classes, for authoring tools. It is empty until `Initialize`.
namespace NActivityUtility {

void Initialize();
std::optional<NActivityType> GetActivityTypeFromSystemType(const std::type_info& type);
/// These throw `std::out_of_range` for a kind that is not registered.
const NRequiredActivityInfo& GetRequiredActivityInfoByType(const NActivityType& type);
std::vector<const std::type_info*> GetSystemTypesFromActivityTypes(std::span<const NActivityType> types);

}  // namespace NActivityUtility
