#pragma once

#include <span>

#include "core/authoring/AssetCreationArgs.h"
#include "narrative/scenes/NSceneData.h"

/// Tells an authoring tool which kind of scene to create.
struct NSceneAssetCreationInfo : AssetCreationInfo {
    NSceneType sceneType = NSceneType::Basic;
};

/// An extra button of the tools' activities window.
struct NActivitiesWindowExtensionButton {};

/// Maps the kinds of scene to their classes, for authoring tools. It is empty until `Initialize`.
namespace NSceneUtility {

void Initialize();
/// These throw `std::out_of_range` for a kind that is not registered.
const NRequiredSceneInfo& GetRequiredSceneInfoByType(const NSceneType& type);
std::vector<const std::type_info*> GetSystemTypesFromSceneTypes(std::span<const NSceneType> types);

}  // namespace NSceneUtility
