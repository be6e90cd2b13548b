/*
 * Slides a target sideways with the pointer and, on release, eases it to a multiple of the page
 * width. A drag notes its start and moves the target by the offset from there; its end stores both
 * ends of the snap and the start time, from which `Tick` places the target. A fake swipe fills the
 * same state without a pointer.
 */
#include "ui/components/UIDragger.h"

#include "engine/widgets/Widget.h"

namespace {

/// Added in the direction of a drag, so that a short one turns the page.
constexpr float kPageBias = 400;
constexpr double kSnapSeconds = 0.25;
// Puts the snap's start in the past: 0.1 of 0.25 seconds, so a fake swipe begins 0.4 of the way
// along.
constexpr double kFakeSwipeHeadStartSeconds = 0.1;
constexpr float kFakeSwipeLength = 25;

}  // namespace

void UIDragger::Describe(Schema<UIDragger>& s) {
    s.Field("DragTarget", &UIDragger::DragTarget).Required();
    s.Field("MinX", &UIDragger::MinX);
    s.Field("MaxX", &UIDragger::MaxX);
    s.Field("DeltaLimit", &UIDragger::DeltaLimit);
    s.Field("DragResistance", &UIDragger::DragResistance);
    s.Field("Looped", &UIDragger::Looped);
    s.Action("FakeSwipe", &UIDragger::FakeSwipe);
    s.Action("FakeSwipeLeft", &UIDragger::FakeSwipeLeft);
    s.Action("FakeSwipeRight", &UIDragger::FakeSwipeRight);
    s.Action("ResetContent", &UIDragger::ResetContent);
}

void UIDragger::Tick() {
    const auto share = static_cast<float>((Time::Elapsed() - StartTime) / kSnapSeconds);
    // Between drags this goes on setting the position, so code that moves the target by other
    // means must also set both ends of the snap, as `Rest` does.
    if (!IsDraging && share > 0) DragTarget->SetLocalPosition(Lerp(EndDragObjectPosition, EndTargetVector, share));
}

void UIDragger::OnBeginDrag(const PointerEvent& event) {
    StartDragPositon = InTargetSpace(event.position);
    StartDragObjectPosition = DragTarget->LocalPosition();
    IsDraging = true;
}

void UIDragger::OnDrag(const PointerEvent& event) {
    Follow(InTargetSpace(event.position).x);
}

void UIDragger::OnEndDrag(const PointerEvent& event) {
    IsDraging = false;
    EndDragObjectPosition = DragTarget->LocalPosition();
    const float flick = InTargetSpace(event.position).x - InTargetSpace(event.position - event.delta).x;
    ChoosePage(EndDragObjectPosition.x > StartDragObjectPosition.x, flick);
    StartTime = Time::Elapsed();
}

void UIDragger::FakeSwipe(float delta) {
    StartTime = Time::Elapsed() - kFakeSwipeHeadStartSeconds;
    StartDragPositon = {0, 0};
    StartDragObjectPosition = DragTarget->LocalPosition();
    // Taken before `Follow` nudges the target, so the snap starts from the old place and the nudge
    // serves the choice of page.
    EndDragObjectPosition = StartDragObjectPosition;
    Follow(delta);
    ChoosePage(delta > 0, delta);
}

void UIDragger::FakeSwipeLeft() {
    FakeSwipe(-kFakeSwipeLength);
}

void UIDragger::FakeSwipeRight() {
    FakeSwipe(kFakeSwipeLength);
}

void UIDragger::ResetContent() {
    DragTarget->SetLocalPosition({0, DragTarget->LocalPosition().y});
    Rest();
}

void UIDragger::Rest() {
    EndDragObjectPosition = DragTarget->LocalPosition();
    EndTargetVector = EndDragObjectPosition;
}

Vec2 UIDragger::InTargetSpace(Vec2 screenPoint) const {
    const Ref<GameObject> parent = DragTarget->Parent();
    return parent ? ScreenToLocal(*parent, screenPoint) : screenPoint;
}

void UIDragger::Follow(float pointerX) {
    const float x = StartDragObjectPosition.x + (pointerX - StartDragPositon.x) * DragResistance;
    DragTarget->SetLocalPosition({x, DragTarget->LocalPosition().y});
}

void UIDragger::ChoosePage(bool rightwards, float flick) {
    // With pages 1000 wide, a leftward drag released at -80 with a flick of -30 reaches -510,
    // which rounds to page -1, so x becomes -1000. `EndDragObjectPosition` must be set by then, as
    // its y is kept.
    const float reach = DragTarget->LocalPosition().x + (rightwards ? kPageBias : -kPageBias) + flick;
    float x = static_cast<float>(RoundToInt(reach / DeltaLimit)) * DeltaLimit;
    if (!Looped) x = x < MinX ? MinX : std::min(x, MaxX);
    EndTargetVector = {x, EndDragObjectPosition.y};
}
