/*
 * Translates a character's visual configuration between content and memory. The Describe methods
 * list the fields of a configuration, of its chunks and of the look they share, while the codecs
 * handle two values that need their own form. A body mask is written as a list of names instead of
 * a number, and a serializable colour is read by way of the plain colour codec. Both directions of
 * the mask depend on the order of one table of names.
 */
#include "narrative/actors/CharacterVisualConfigurationData.h"

#include "engine/render/Sprite.h"

namespace {

/// By bit, from the lowest.
constexpr std::array<std::string_view, 17> kMaskNames{"Hair",
                                                      "Skin",
                                                      "Cloth",
                                                      "SkinMovable",
                                                      "HairColor",
                                                      "Sprite",
                                                      "SkinSprite",
                                                      "HairWithoutColor",
                                                      "LayeredCloth",
                                                      "ClothLayeredPositionOnly",
                                                      "ClothLayeredSpriteOnly",
                                                      "ClothLayeredSortingOnly",
                                                      "ClothHat",
                                                      "Naked",
                                                      "Item",
                                                      "FaceDeco",
                                                      "FaceDecoColor"};

// The position in the table is the bit: "Cloth" is at index 2 and gives 1 << 2, which is 4.
// Inserting a name anywhere but at the end would shift the bits of those after it.
BodyConfigMask ReadFlag(const Json& json, Reader& reader) {
    const auto name = std::ranges::find(kMaskNames, json.AsString());
    if (name != kMaskNames.end()) return static_cast<BodyConfigMask>(1 << (name - kMaskNames.begin()));
    // An unknown name is reported and adds no bit, so the other names of a list still count.
    reader.Expected(json, "a name of BodyConfigMask");
    return {};
}

}  // namespace

void Codec<BodyConfigMask>::Read(BodyConfigMask& mask, const Json& json, Reader& reader) {
    // Content may give one name or a list of them. A list starts from no bits, and ["Hair",
    // "Cloth"] becomes 1 | 4, which is 5.
    mask = json.IsArray() ? BodyConfigMask{} : ReadFlag(json, reader);
    for (const Json& name : json.Items()) mask = mask | ReadFlag(name, reader);
}

Json Codec<BodyConfigMask>::Write(BodyConfigMask mask) {
    std::vector<std::string> names;
    for (std::size_t bit = 0; bit < kMaskNames.size(); ++bit) {
        // The shift binds tighter than the &, so this tests the single bit: 5 yields "Hair" and
        // "Cloth". Bits beyond the table have no name and are left out.
        if (static_cast<int>(mask) >> bit & 1) names.emplace_back(kMaskNames[bit]);
    }
    // Written as a list even for one flag or none; Read takes that form back to the same named
    // bits.
    return ToJson(names);
}

void Codec<SerializableColor>::Read(SerializableColor& value, const Json& json, Reader& reader) {
    // Starts from the present colour, so whatever the read leaves untouched keeps its value.
    Color color = value.GetColor();
    Codec<Color>::Read(color, json, reader);
    value = color;
}

void PartLook::Describe(Schema<PartLook>& s) {
    s.Field("sprite", &PartLook::sprite);
    s.Field("color", &PartLook::color);
    s.Field("sortingOrder", &PartLook::sortingOrder);
    s.Field("positionOffSet", &PartLook::positionOffSet);
    s.Field("rotationOffset", &PartLook::rotationOffset);
    s.Field("localScale", &PartLook::localScale);
}

void VisualConfigurationChunkData::Describe(Schema<VisualConfigurationChunkData>& s) {
    // A chunk carries the look's fields itself, next to the name of the object they are meant for.
    s.Extends<PartLook>();
    // The one field marked as required here, since a chunk without a target has nothing to apply
    // its look to.
    s.Field("targetObjectName", &VisualConfigurationChunkData::targetObjectName).Required();
    s.Field("enabled", &VisualConfigurationChunkData::enabled);
    s.Field("extraObjects", &VisualConfigurationChunkData::extraObjects);
}

void CharacterVisualConfigurationData::Describe(Schema<CharacterVisualConfigurationData>& s) {
    s.Field("id", &CharacterVisualConfigurationData::id);
    s.Field("influence", &CharacterVisualConfigurationData::influence);
    s.Field("configurationName", &CharacterVisualConfigurationData::configurationName);
    s.Field("uniqueId", &CharacterVisualConfigurationData::uniqueId);
    s.Field("tag", &CharacterVisualConfigurationData::tag);
    s.Field("configurationChunks", &CharacterVisualConfigurationData::configurationChunks);
}
