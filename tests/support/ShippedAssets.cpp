/*
 * Reads files below the folder that `FindAssetsFolder` gives, and turns a failed read, an empty
 * text or a null table into an exception that names the file.
 */
#include "support/ShippedAssets.h"

#include <stdexcept>

#include "device/DataFolder.h"
#include "engine/base/Files.h"

std::string ReadShippedAsset(const std::filesystem::path& file) {
    const std::filesystem::path path = FindAssetsFolder() / file;
    std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read the shipped asset " + path.string());
    if (text->empty()) throw std::runtime_error("the shipped asset " + path.string() + " is empty");
    // The move takes the text out of the optional; returning `*text` would copy it.
    return std::move(*text);
}

Json ReadShippedTable(const std::filesystem::path& file) {
    Json table = Json::Parse(ReadShippedAsset(file), file.string());
    if (table.IsNull()) throw std::runtime_error("the shipped table " + file.string() + " holds nothing");
    return table;
}
