#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

/// Draws a sprite in the world, with its pivot at the object's origin.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& s);

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;
    bool HasPicture() const override { return sprite && color.a > 0; }
    /// Empty, at the object's position, when there is no sprite.
    Rect WorldBounds() const;

    Ref<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    /// In world units. With none the sprite has its own size; with one it is sliced, or else tiled.
    std::optional<Vec2> size;
    bool tiled = false;

private:
    Rect UnflippedRect() const;
    Affine Flip() const;
};
