#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

/// A text in the world, in a box centred on its object. The box, the font size and the outline are in reference pixels.
class WorldText final : public Drawable, public TextStyle, public TextPaint {
public:
    static void Describe(Schema<WorldText>& s);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const TextLayout& Layout() const;

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;
    bool HasPicture() const override { return !text.empty() && color.a > 0; }

    Vec2 size{240, 48};

private:
    std::string text;
    mutable TextLayout layout;
};
