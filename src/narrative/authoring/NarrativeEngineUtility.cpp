/*
 * Searches the type registry for kinds of a class, and finds free names for new assets.
 */
#include "narrative/authoring/NarrativeEngineUtility.h"

#include "core/authoring/AssetCreationArgs.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"

namespace NarrativeEngineUtility {

std::vector<const TypeInfo*> FindSubTypesOf(TypeTest parentType) {
    std::vector<const TypeInfo*> types = FindSubTypesOfIncludingParent(parentType);
    // Only the parent's own entry goes; when it was not found above, the list stays as it is.
    std::erase(types, Assets().Types().FindType(TypeName(*parentType.type)));
    return types;
}

std::vector<const TypeInfo*> FindSubTypesOfIncludingParent(TypeTest parentType) {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Assets().Types().AllTypes()) {
        // The test works on an object, so each registered class is instantiated briefly; one that
        // yields no object is skipped.
        const std::unique_ptr<Object> sample = type->Create();
        if (sample && parentType.Matches(*sample)) types.push_back(type);
    }
    return types;
}

std::string ValidateAssetName(std::string name, std::span<const std::string> names) {
    AssetCreationArgs asset(std::move(name), 0);
    asset.ValidateName(names);
    return asset.name;
}

}  // namespace NarrativeEngineUtility
