/*
 * Draws the transition material at the highest order of the OverUI layer, and only while its
 * threshold is above 0.
 */
#include "ui/transitions/CameraFade.h"

#include "core/hub/Marrow.h"
#include "ui/transitions/TransitionController.h"
#include "ui/transitions/TransitionMaterial.h"

namespace {

constexpr float kCoverSeconds = 3;
constexpr float kUncoverSeconds = 0.5f;

}  // namespace

void CameraFade::Describe(Schema<CameraFade>& s) {
    s.Extends<Drawable>();
    s.Field("fadeMaterial", &CameraFade::fadeMaterial);
    s.Action("Fade", &CameraFade::Fade);
}

CameraFade::CameraFade() {
    sortingLayer = SortingLayer::OverUI;
    sortingOrder = std::numeric_limits<int>::max();
}

void CameraFade::OnCreate() {
    if (!fadeMaterial) fadeMaterial = TransitionMaterial::LoadShared();
}

// Draw uses the material without a test of its own, so this has to be false when there is none.
bool CameraFade::HasPicture() const {
    return fadeMaterial && fadeMaterial->threshold > 0;
}

void CameraFade::Draw(Painter& painter) {
    fadeMaterial->Draw(painter);
}

void CameraFade::Fade() {
    // The uncovering starts from the first fade's callback, when the cover is complete.
    Marrow::Transitions()->FadeIn(kCoverSeconds, [] { Marrow::Transitions()->FadeOut(kUncoverSeconds); });
}
