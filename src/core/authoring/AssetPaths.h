#pragma once

// Where authoring tools keep an asset or a folder, among the built-in resources or the addressable ones.

#include <span>
#include <string>
#include <string_view>

struct AssetPathRecord {
    std::string FolderPathInResources;
    std::string FolderFullPath;
    std::string AssetName;
    std::string AssetPathInResources;
    std::string AssetFullPath;
};

struct ResourcesAssetPath : AssetPathRecord {
    ResourcesAssetPath(const std::string& folder, const std::string& assetName, const std::string& extension);
};

struct AddressablesAssetPath : AssetPathRecord {
    AddressablesAssetPath(const std::string& folder, const std::string& assetName, const std::string& extension);
};

struct FolderPathRecord {
    /// The path without its last element.
    std::string FolderName;
    std::string PathInResources;
    std::string FullPath;
};

struct ResourcesFolderPath : FolderPathRecord {
    explicit ResourcesFolderPath(const std::string& pathInResources);
};

struct AddressablesFolderPath : FolderPathRecord {
    explicit AddressablesFolderPath(const std::string& pathInResources);
};

/// These put the texts in the pattern's numbered places: "{0}", "{1}" and so on.
struct ResourcesFolderPathFormat : ResourcesFolderPath {
    ResourcesFolderPathFormat(std::string_view pattern, std::span<const std::string> texts);
};

struct AddressablesFolderPathFormat : AddressablesFolderPath {
    AddressablesFolderPathFormat(std::string_view pattern, std::span<const std::string> texts);
};
