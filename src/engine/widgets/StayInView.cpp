/*
 * Slides an object inwards when its resting place runs over the usable part of the screen. Each
 * LateTick puts it back at rest before measuring, so the slides of successive frames do not add
 * up.
 */
#include "engine/widgets/StayInView.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace {

/// The slide along one axis that brings [low, high] within [least, most], or its low end when it is the wider.
float Slide(float low, float high, float least, float most, float limit) {
    float slide = high > most ? most - high : 0;
    // The low end is checked last and so wins: [0, 120] within [10, 100] first gets -20, then 10.
    if (low + slide < least) slide = least - low;
    return std::clamp(slide, -limit, limit);
}

}  // namespace

void StayInView::Describe(Schema<StayInView>& s) {
    s.Field("margin", &StayInView::margin);
    s.Field("reach", &StayInView::reach);
}

void StayInView::OnCreate() {
    // Taken once; LateTick returns here every time, so a local position set later by other code
    // does not last.
    rest = Owner().LocalPosition();
}

void StayInView::LateTick() {
    GameObject& object = Owner();
    object.SetLocalPosition(rest);
    const Ref<GameObject> parent = object.Parent();
    if (!parent || !object.Rectangle()) return;
    const Rect shown = ScreenRect(*object.Rectangle());
    const float scale = Canvas::ScaleFactor();
    const Rect area = Service<Screen>().SafeArea();
    const Vec2 least = area.min + margin * scale;
    const Vec2 most = area.Max() - margin * scale;
    const Vec2 slide{Slide(shown.min.x, shown.Max().x, least.x, most.x, reach * scale),
                     Slide(shown.min.y, shown.Max().y, least.y, most.y, reach * scale)};
    if (slide == Vec2(0, 0)) return;
    const Vec2 centre = shown.Center();
    // The difference of two converted points turns the slide into the parent's units and cancels
    // its origin.
    object.SetLocalPosition(rest + ScreenToLocal(*parent, centre + slide) - ScreenToLocal(*parent, centre));
}
