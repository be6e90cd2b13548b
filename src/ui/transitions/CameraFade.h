#pragma once

#include "engine/render/Drawable.h"

class TransitionMaterial;

/// Draws the transition's cover over all that the camera sees. Only canvases on the screen itself stay above it.
class CameraFade : public Drawable {
public:
    static void Describe(Schema<CameraFade>& s);

    CameraFade();

    void OnCreate() override;
    bool HasPicture() const override;
    void Draw(Painter& painter) override;

    /// Covers the screen slowly and uncovers it again.
    void Fade();

private:
    Ref<TransitionMaterial> fadeMaterial;
};
