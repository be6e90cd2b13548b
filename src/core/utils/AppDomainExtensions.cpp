/*
 * Gives the asset store's type registry for the game module's name.
 */
#include "core/utils/AppDomainExtensions.h"

#include "engine/assets/AssetStore.h"

const Registry* AppDomainExtensions::GetAssemblyByName(std::string_view name) {
    return name == kGameModule ? &Assets().Types() : nullptr;
}
