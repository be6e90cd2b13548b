#pragma once

#include "engine/assets/Asset.h"

/// A look for the letters of a font. What it leaves out stays as each text has it.
struct TextMaterial {
    static void Describe(Schema<TextMaterial>& s);

    std::string name;
    std::optional<float> outlineWidth;
    std::optional<Color> outlineColor;
};

/// The looks made for one font. An index means the same look in every pack.
class FontMaterialPack final : public Asset {
public:
    static void Describe(Schema<FontMaterialPack>& s);

    /// The first for an index past the end; null for a negative one, and when the pack is empty.
    const TextMaterial* GetMaterial(int index) const;
    /// Of the first material whose name contains `text`; 0 when none does.
    int GetMaterialIndex(std::string_view text) const;

    std::vector<TextMaterial> materials;
};
