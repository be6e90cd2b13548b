#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

class Bitmap;
class Picture;

/// The edges of a nine-slice sprite that keep their size, in reference pixels.
struct SpriteBorder {
    Vec2 leftBottom{0, 0};
    Vec2 rightTop{0, 0};
};

/// A picture with a pivot and borders: an SVG, PNG or JPEG file, or a variant of another sprite written as JSON.
/// Nothing is rasterised until it is drawn.
class Sprite final : public Asset {
public:
    static void Describe(Schema<Sprite>& s);

    Sprite();

    /// Throws when the file is no picture.
    static std::unique_ptr<Asset> FromFile(const std::filesystem::path& file);
    /// A sprite made at run time lasts as long as its owner keeps it; `Assets().Keep` keeps it for good.
    static std::unique_ptr<Sprite> FromBitmap(Bitmap bitmap);
    /// Null when the bytes are no picture file.
    static std::unique_ptr<Sprite> FromBytes(std::string_view bytes);
    /// What <sprite=name> shows in a text: the sprite at that path or, for a number, the one at "inline/<number>".
    static Ref<Sprite> FindInline(std::string_view name);

    void OnLoaded() override;

    /// In reference pixels.
    Vec2 Size() const;
    /// In fractions of the size, from the lower left.
    Vec2 Pivot() const { return pivot.value_or(Vec2(0.5f)); }
    /// Where it lies around its pivot, in world units.
    Rect Bounds() const;
    SpriteBorder Border() const { return border; }
    bool HasBorder() const { return border.leftBottom + border.rightTop != Vec2(0); }
    const Picture& Source() const { return *picture; }

private:
    void ReadMetadata();

    Ref<Sprite> source;
    std::map<std::string, std::string> recolor;
    std::optional<Vec2> pivot;
    SpriteBorder border;
    std::shared_ptr<const Picture> picture;
};
