/*
 * Builds the path texts of assets and folders by joining strings, without checking that anything
 * exists on disk. Each constructor picks a root and leaves the joining to AssetUnder or
 * FolderUnder; the format variants run Fill first.
 */
#include "core/authoring/AssetPaths.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>

namespace {

// Both roots end in a slash, because the helpers append the folder directly.
constexpr const char* kResources = "Assets/Resources/";
constexpr const char* kAddressables = "Assets/Resources_moved/";

// Folder "UI", name "Icon" and extension ".png" give "UI/Icon" and "Assets/Resources/UI/Icon.png".
// The extension brings its own dot.
AssetPathRecord AssetUnder(const char* root, const std::string& folder, const std::string& name,
                           const std::string& extension) {
    const std::string path = folder + "/" + name;
    return {folder, root + folder, name, path, root + path + extension};
}

// "UI/Icons" has the FolderName "UI"; a single element such as "UI" has an empty one.
FolderPathRecord FolderUnder(const char* root, const std::string& path) {
    return {std::filesystem::path(path).parent_path().generic_string(), path, root + path};
}

// The number of texts is known only at run time, hence the dynamic store. A place without a text,
// such as "{2}" with two texts, throws fmt::format_error.
std::string Fill(std::string_view pattern, std::span<const std::string> texts) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& text : texts) arguments.push_back(text);
    return fmt::vformat(pattern, arguments);
}

}  // namespace

ResourcesAssetPath::ResourcesAssetPath(const std::string& folder, const std::string& assetName,
                                       const std::string& extension)
    : AssetPathRecord(AssetUnder(kResources, folder, assetName, extension)) {}

AddressablesAssetPath::AddressablesAssetPath(const std::string& folder, const std::string& assetName,
                                             const std::string& extension)
    : AssetPathRecord(AssetUnder(kAddressables, folder, assetName, extension)) {}

ResourcesFolderPath::ResourcesFolderPath(const std::string& pathInResources)
    : FolderPathRecord(FolderUnder(kResources, pathInResources)) {}

AddressablesFolderPath::AddressablesFolderPath(const std::string& pathInResources)
    : FolderPathRecord(FolderUnder(kAddressables, pathInResources)) {}

ResourcesFolderPathFormat::ResourcesFolderPathFormat(std::string_view pattern, std::span<const std::string> texts)
    : ResourcesFolderPath(Fill(pattern, texts)) {}

AddressablesFolderPathFormat::AddressablesFolderPathFormat(std::string_view pattern, std::span<const std::string> texts)
    : AddressablesFolderPath(Fill(pattern, texts)) {}
