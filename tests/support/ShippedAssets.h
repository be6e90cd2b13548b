#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Json.h"

/// A file of the shipped assets, found as the game finds them, so that a test reads the same from whichever folder
/// it starts in: `ReadShippedAsset("tables/Recipes/Sushi.json")`. Throws, naming the file, when it is missing or empty.
std::string ReadShippedAsset(const std::filesystem::path& file);
/// The same file read as JSON. Throws also when it does not parse, or holds only null.
Json ReadShippedTable(const std::filesystem::path& file);
