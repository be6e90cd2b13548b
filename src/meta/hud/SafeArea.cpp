/*
 * Turns the screen's safe rectangle into anchors, which are fractions of the screen: 100 of 2000
 * pixels gives 0.05.
 */
#include "meta/hud/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"

void SafeArea::ApplySafeArea() {
    const Screen& screen = Service<Screen>();
    RectTransform& panel = *GetComponent<RectTransform>();
    panel.anchorMin = screen.SafeArea().min / screen.Size();
    panel.anchorMax = screen.SafeArea().Max() / screen.Size();
}
