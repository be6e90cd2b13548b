#pragma once

#include "engine/assets/Asset.h"

class Sprite;

/// What a visual configuration may change. Data writes one name, or a list of them.
enum class BodyConfigMask {
    Hair = 1,
    /// Whether a skin part shows, and its colour.
    Skin = 1 << 1,
    Cloth = 1 << 2,
    SkinMovable = 1 << 3,
    HairColor = 1 << 4,
    /// Counts only when it is the whole mask.
    Sprite = 1 << 5,
    SkinSprite = 1 << 6,
    HairWithoutColor = 1 << 7,
    LayeredCloth = 1 << 8,
    ClothLayeredPositionOnly = 1 << 9,
    ClothLayeredSpriteOnly = 1 << 10,
    ClothLayeredSortingOnly = 1 << 11,
    /// These two count only beside `Cloth`.
    ClothHat = 1 << 12,
    Naked = 1 << 13,
    Item = 1 << 14,
    FaceDeco = 1 << 15,
    FaceDecoColor = 1 << 16,
};

constexpr BodyConfigMask operator|(BodyConfigMask a, BodyConfigMask b) {
    return static_cast<BodyConfigMask>(static_cast<int>(a) | static_cast<int>(b));
}

template <>
struct Codec<BodyConfigMask> : CopiedByValue<BodyConfigMask> {
    static void Read(BodyConfigMask& mask, const Json& json, Reader& reader);
    static Json Write(BodyConfigMask mask);
};

/// A tint of a configuration. Data writes it like any other colour.
struct SerializableColor {
    SerializableColor(Color color = kWhite) : R(color.r), G(color.g), B(color.b), A(color.a) {}

    Color GetColor() const { return {R, G, B, A}; }

    float R;
    float G;
    float B;
    float A;
};

template <>
struct Codec<SerializableColor> : CopiedByValue<SerializableColor> {
    static void Read(SerializableColor& value, const Json& json, Reader& reader);
    static Json Write(const SerializableColor& value) { return ToJson(value.GetColor()); }
};

/// A sprite, and how it is drawn and placed.
struct PartLook {
    static void Describe(Schema<PartLook>& s);

    Ref<Sprite> sprite;
    SerializableColor color;
    int sortingOrder = 0;
    Vec2 positionOffSet{0, 0};
    /// In degrees.
    float rotationOffset = 0;
    Vec2 localScale{1, 1};
};

/// A sprite to hang under a part. Its position and rotation are in the world.
struct VisualConfigurationExtraObject : PartLook {};

/// How to dress one part. Its position and rotation are local, and only hats and items take the scale.
struct VisualConfigurationChunkData : PartLook {
    static void Describe(Schema<VisualConfigurationChunkData>& s);

    std::string targetObjectName;
    bool enabled = true;
    std::vector<VisualConfigurationExtraObject> extraObjects;
};

/// One way to dress some of an actor's parts.
class CharacterVisualConfigurationData final : public Asset {
public:
    static void Describe(Schema<CharacterVisualConfigurationData>& s);

    CharacterVisualConfigurationData() = default;
    CharacterVisualConfigurationData(int id, std::string name, std::vector<VisualConfigurationChunkData> chunks)
        : id(id), configurationName(std::move(name)), configurationChunks(std::move(chunks)) {}

    bool Influences(BodyConfigMask aspect) const { return (influence | aspect) == influence; }

    int id = 0;
    BodyConfigMask influence{};
    std::string configurationName;
    std::string uniqueId;
    std::string tag;
    /// Applied in order.
    std::vector<VisualConfigurationChunkData> configurationChunks;
};
