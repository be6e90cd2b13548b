/*
 * Reads a whole file into the text of a new asset, and throws when the content cannot be had.
 */
#include "engine/assets/TextAsset.h"

#include <stdexcept>

#include "engine/base/Files.h"

std::unique_ptr<Asset> TextAsset::FromFile(const std::filesystem::path& file) {
    std::optional<std::string> content = ReadFile(file);
    if (!content) throw std::runtime_error("the file cannot be read");
    auto asset = MakeObject<TextAsset>();
    asset->text = std::move(*content);
    return asset;
}
