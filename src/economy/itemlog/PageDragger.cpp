/*
 * Moves the strip with the pointer while it is held, and otherwise eases it towards restsAt, which
 * changes only when a drag ends.
 */
#include "economy/itemlog/PageDragger.h"

#include <cmath>

#include "engine/widgets/Widget.h"

namespace {

/// A drag of this share of a page turns it.
constexpr float kTurnShare = 0.15f;
// The rate of an exponential decay: at 60 frames a second, about 79% of the gap is left after each
// frame.
constexpr float kGlidePerSecond = 14;

}  // namespace

void PageDragger::Describe(Schema<PageDragger>& s) {
    s.Field("strip", &PageDragger::strip).Required();
    s.Field("pageWidth", &PageDragger::pageWidth);
}

void PageDragger::OnBeginDrag(const PointerEvent&) {
    isHeld = true;
    grabbedAt = StripX();
}

void PageDragger::OnDrag(const PointerEvent& event) {
    // Measured from the press point, so no error builds up over a long drag.
    MoveStrip(grabbedAt + ScreenToLocal(Owner(), event.position).x - ScreenToLocal(Owner(), event.pressPosition).x);
}

void PageDragger::OnEndDrag(const PointerEvent&) {
    isHeld = false;
    // The lean of 0.35 makes rounding favour the drag's direction. With pages 1000 wide, a drag
    // from 0 to 160 gives 0.16 + 0.35 = 0.51 and rests at 1000; one to 140 gives 0.49 and returns
    // to 0.
    const float lean = std::copysign(0.5f - kTurnShare, StripX() - grabbedAt);
    restsAt = std::round(StripX() / pageWidth + lean) * pageWidth;
}

void PageDragger::Tick() {
    if (!isHeld) MoveStrip(Lerp(restsAt, StripX(), std::exp(-kGlidePerSecond * Time::UnscaledDelta())));
}

void PageDragger::MoveStrip(float x) {
    strip->SetLocalPosition({x, strip->LocalPosition().y});
}
