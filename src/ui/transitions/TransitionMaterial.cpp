/*
 * Paints a transition's cover over the painter's whole viewport: first the sweep or a plain fill,
 * then the pattern on top. The threshold says how far the cover has come, and drawing changes none
 * of the settings.
 */
#include "ui/transitions/TransitionMaterial.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

const ContentName kSharedMaterial{"asset", "FadeMaterial/TransitionShaderWithTexture"};
/// Keeps the pattern faint until there is a cover for it to lie on.
constexpr float kPatternLateness = 8;

// Sizes are rounded up so that no gap is left at the far edges: 1280 across 3 repeats gives tiles
// of 427, 1281 in all.
std::vector<Rect> Tiles(const Rect& screen, Vec2 repeats) {
    const Vec2 size{std::ceil(screen.size.x / repeats.x), std::ceil(screen.size.y / repeats.y)};
    std::vector<Rect> tiles;
    for (int row = 0; row < repeats.y; ++row) {
        for (int column = 0; column < repeats.x; ++column) {
            tiles.push_back({screen.min + Vec2{column * size.x, row * size.y}, size});
        }
    }
    return tiles;
}

}  // namespace

void TransitionMaterial::Texture::Describe(Schema<Texture>& s) {
    s.Field("sprite", &Texture::sprite);
    s.Field("scale", &Texture::scale);
}

void TransitionMaterial::Describe(Schema<TransitionMaterial>& s) {
    s.Field("_Threshold", &TransitionMaterial::threshold);
    s.Field("_Cutoff", &TransitionMaterial::cutoff);
    s.Field("_TranTex", &TransitionMaterial::transitionTexture);
    s.Field("_PatternTex", &TransitionMaterial::patternTexture);
    s.Field("_FadeBorder", &TransitionMaterial::fadeBorder);
    s.Field("_Negative", &TransitionMaterial::negative);
    s.Field("_Color", &TransitionMaterial::color);
    s.Field("_UseColor", &TransitionMaterial::useColor);
}

Ref<TransitionMaterial> TransitionMaterial::LoadShared() {
    return Assets().Load<TransitionMaterial>(kSharedMaterial);
}

void TransitionMaterial::Draw(Painter& painter) const {
    painter.SetTransform({});
    const Rect screen = painter.Viewport();
    const Color cover = useColor ? color : kBlack;
    // A full cover is filled plainly, so it does not depend on the sweep's soft edge. Without a
    // sprite the fill's alpha follows the threshold.
    if (transitionTexture.sprite && threshold < 1) {
        for (const Rect& tile : Tiles(screen, transitionTexture.scale)) {
            painter.DrawSweep(*transitionTexture.sprite, tile, {threshold, fadeBorder, negative}, cover);
        }
    } else {
        painter.FillRect(screen, cover.WithAlpha(cover.a * threshold));
    }

    // This also keeps the division below from meeting zero: with a cutoff of 1, no threshold up to
    // 1 gets past.
    if (!patternTexture.sprite || threshold <= cutoff) return;
    // With a cutoff of 0, the alpha is about 0.004 at half cover and 0.43 at nine tenths.
    const Color tint = kWhite.WithAlpha(std::pow((threshold - cutoff) / (1 - cutoff), kPatternLateness));
    for (const Rect& tile : Tiles(screen, patternTexture.scale)) painter.DrawSprite(*patternTexture.sprite, tile, tint);
}
