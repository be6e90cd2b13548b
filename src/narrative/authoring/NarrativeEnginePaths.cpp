/*
 * Builds asset paths from fixed patterns and the names of enum values.
 */
#include "narrative/authoring/NarrativeEnginePaths.h"

#include <fmt/format.h>

#include "core/authoring/AssetPaths.h"
#include "economy/inventory/InventoryType.h"
#include "engine/object/EnumNames.h"

std::string NarrativeEnginePaths::GetItemsConfigAssetPath(eInventoryType type) {
    // The enumerator's name replaces `{0}`, so `Items` gives "ConfigAssets/Inventory/Items".
    return fmt::format(DefaultItemsFormat, EnumName(type));
}

std::string NarrativeEnginePaths::FullPath(std::string_view pathInResources) {
    return ResourcesFolderPath(std::string(pathInResources)).FullPath;
}
