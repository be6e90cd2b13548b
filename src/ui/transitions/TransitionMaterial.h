#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

class Painter;
class Sprite;

/// How the screen's cover looks at this moment. `TransitionController` writes it and `CameraFade` draws it.
class TransitionMaterial : public Asset {
public:
    /// A picture that repeats `scale` times across and up the screen.
    struct Texture {
        static void Describe(Schema<Texture>& s);

        Ref<Sprite> sprite;
        Vec2 scale{1, 1};
    };

    static void Describe(Schema<TransitionMaterial>& s);
    /// The one that the game's scenes share; empty when it is missing.
    static Ref<TransitionMaterial> LoadShared();

    /// Covers its share of the painter's whole target.
    void Draw(Painter& painter) const;

    /// From 0, a clear screen, to 1, a covered one.
    float threshold = 0;
    /// The threshold from which the pattern begins to show.
    float cutoff = 0;
    /// Its grey levels order the sweep, dark first. With none, the cover fades in evenly.
    Texture transitionTexture;
    /// Drawn over the cover.
    Texture patternTexture;
    /// The width of the sweep's soft edge, in grey levels.
    float fadeBorder = 0.05f;
    /// Sweeps the light parts first.
    bool negative = false;
    Color color = kBlack;
    /// Without it the cover is black.
    bool useColor = false;
};
