/*
 * Picks a text's look from a font's list, by index or by part of a name.
 */
#include "engine/text/localization/FontMaterialPack.h"

#include "engine/base/Strings.h"

void TextMaterial::Describe(Schema<TextMaterial>& s) {
    s.Field("name", &TextMaterial::name);
    s.Field("outlineWidth", &TextMaterial::outlineWidth);
    s.Field("outlineColor", &TextMaterial::outlineColor);
}

void FontMaterialPack::Describe(Schema<FontMaterialPack>& s) {
    s.Field("materials", &FontMaterialPack::materials);
}

const TextMaterial* FontMaterialPack::GetMaterial(int index) const {
    if (materials.empty() || index < 0) return nullptr;
    // Points into `materials`, so it is good only until that list changes.
    return &materials[index < std::ssize(materials) ? index : 0];
}

int FontMaterialPack::GetMaterialIndex(std::string_view text) const {
    for (int index = 0; index < std::ssize(materials); ++index) {
        if (Strings::Contains(materials[index].name, text)) return index;
    }
    // Also the answer for a match on the first material, so callers can't tell the two apart.
    return 0;
}
