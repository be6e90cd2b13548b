#pragma once

#include <string>
#include <string_view>

enum class eInventoryType;

/// Where the narrative engine's assets are kept.
namespace NarrativeEnginePaths {

inline constexpr std::string_view DefaultItemsFormat = "ConfigAssets/Inventory/{0}";

/// The folder of the item descriptions of one kind.
std::string GetItemsConfigAssetPath(eInventoryType type);
/// An asset path as authoring tools write it.
std::string FullPath(std::string_view pathInResources);

}  // namespace NarrativeEnginePaths
