/*
 * Answers questions about scene kinds from one table, which `Initialize` must fill before either
 * lookup can find a kind.
 */
#include "narrative/authoring/NSceneUtility.h"

#include "narrative/authoring/KindRegistry.h"

namespace NSceneUtility {
namespace {

// The key of each entry is its `SceneType` member.
PerApp<KindRegistry<NSceneData, NRequiredSceneInfo, &NRequiredSceneInfo::SceneType>> kinds;

}  // namespace

void Initialize() {
    kinds->Fill();
}

const NRequiredSceneInfo& GetRequiredSceneInfoByType(const NSceneType& type) {
    return kinds->At(type);
}

std::vector<const std::type_info*> GetSystemTypesFromSceneTypes(std::span<const NSceneType> types) {
    return kinds->SystemTypesOf(types);
}

}  // namespace NSceneUtility
