#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"

/// The content of a .txt file.
class TextAsset : public Asset {
public:
    static std::unique_ptr<Asset> FromFile(const std::filesystem::path& file);

    std::string text;
};
