/*
 * Scrolls a content rectangle within its parent through two axis offsets, 0 for x and 1 for y.
 * Measure reads offsets and ranges from where the content stands, input or glide changes the
 * offsets, and MoveContent shifts the content by the difference; a change therefore needs a
 * Measure before it and a MoveContent after it. A drag holds a grip, which keeps the glide off
 * until it is released. LateTick closes the frame: it glides, places the thumb and raises the
 * event.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layout.h"

namespace {

/// Offsets count from the content's upper left, so the content moves left and up as they grow.
constexpr Vec2 kContentDirection{-1, 1};
constexpr float kUnitsPerNotch = 70;
constexpr float kGiveShareOfViewport = 0.4f;
constexpr float kSmallestThumbShare = 0.12f;
constexpr float kTolerance = 0.01f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& s) {
    s.Field("content", &ScrollView::content).Required();
    s.Field("thumb", &ScrollView::thumb);
    s.Field("horizontal", &ScrollView::horizontal);
    s.Field("vertical", &ScrollView::vertical);
    s.Field("inertia", &ScrollView::inertia);
    s.Field("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() {
    Measure();
    // The vertical offset grows downwards from the top while the normalised value grows upwards,
    // hence the 1 minus: an offset of 100 in a range of 400 gives 0.75.
    return {InverseLerp(0, axes[0].range, axes[0].offset), 1 - InverseLerp(0, axes[1].range, axes[1].offset)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::Reveal(const GameObject& object) {
    RebuildLayout(Owner());
    Measure();
    const Vec2 point = Viewport().WorldMatrix().Inverse().Point(object.Position());
    // An object 100 units below the middle gives a y difference of +100, so the offset grows by
    // 100 and the content moves up by as much. JumpTo then holds the result within the ends.
    const Vec2 wanted = Offset() + (Viewport().Rectangle()->LocalRect().Center() - point) * kContentDirection;
    for (int axis : {0, 1}) JumpTo(axis, wanted[axis]);
}

void ScrollView::StopMovement() {
    for (ScrollAxis& axis : axes) axis.velocity = 0;
}

void ScrollView::OnHidden() {
    grip.reset();
    StopMovement();
}

void ScrollView::LateTick() {
    Measure();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        if (!grip) {
            axes[axis].Glide(Time::UnscaledDelta());
        } else if (inertia) {
            // The axis learns the drag's speed from the distance covered since the last frame.
            // Without inertia it is told nothing here.
            axes[axis].Track(axes[axis].offset - lastFrameOffset[axis], Time::UnscaledDelta());
        }
    }
    MoveContent();
    ShowThumb();
    // The exchange stores the present offset and returns the previous one. As Measure read the
    // content's real place, moves made by other code count too.
    if (glm::distance(std::exchange(lastFrameOffset, Offset()), Offset()) > kTolerance) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (grip || !event.IsPrimary()) return;
    Measure();
    StopMovement();
    // Position less delta is where the pointer was before this move, so the first OnDrag includes
    // the move that began the drag.
    grip = Grip{event.id, ScreenToLocal(Viewport(), event.position - event.delta), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip || grip->pointer != event.id) return;
    Measure();
    // Reckoned from the grip and not from the last event, so rounding does not add up and the
    // content stays under the pointer.
    const Vec2 wanted = grip->offset + (ScreenToLocal(Viewport(), event.position) - grip->point) * kContentDirection;
    // A viewport 500 high gives 200; the floor of 1 keeps the value above zero when the viewport
    // has no size.
    const Vec2 give = glm::max(Viewport().Rectangle()->Size() * kGiveShareOfViewport, Vec2(1));
    for (int axis : {0, 1}) {
        if (Scrolls(axis)) axes[axis].DragTo(wanted[axis], give[axis]);
    }
    MoveContent();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->pointer == event.id) grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    Measure();
    // Most wheels turn one way only, so a sideways list takes that way too.
    const Vec2 notches{vertical ? event.wheel.x : event.wheel.x - event.wheel.y, -event.wheel.y};
    // A wheel.y of -1 adds 70 to the vertical offset, which shows what lies further down.
    for (int axis : {0, 1}) JumpTo(axis, axes[axis].offset + notches[axis] * kUnitsPerNotch);
}

GameObject& ScrollView::Viewport() const {
    // The content must have a parent, as it is dereferenced unchecked.
    GameObject& viewport = *content->Owner().Parent();
    if (!viewport.Rectangle()) throw std::logic_error("the viewport " + viewport.Path() + " is no rectangle");
    return viewport;
}

void ScrollView::Measure() {
    const Rect view = Viewport().Rectangle()->LocalRect();
    Rect bounds = content->Owner().LocalMatrix().Bounds(content->LocalRect());
    // Content that is smaller than the viewport rests where its pivot says.
    const Vec2 spare = glm::max(view.size - bounds.size, Vec2(0));
    // Content 100 wide with pivot 0.5 in a view of 300 has 200 to spare: its bounds grow by 100 on
    // either side, and its range becomes 0.
    bounds = {bounds.min - spare * content->pivot, bounds.size + spare};

    // How far the content reaches beyond the view's left edge, and beyond its top edge.
    measuredOffset = {view.min.x - bounds.min.x, bounds.Max().y - view.Max().y};
    for (int axis : {0, 1}) {
        axes[axis].offset = measuredOffset[axis];
        axes[axis].range = std::max(bounds.size[axis] - view.size[axis], 0.0f);
    }
}

void ScrollView::MoveContent() {
    // Only the change since the last Measure or MoveContent is applied, so a second call in a row
    // moves nothing.
    const Vec2 moved = Offset() - std::exchange(measuredOffset, Offset());
    content->SetAnchoredPosition(content->AnchoredPosition() + moved * kContentDirection);
}

void ScrollView::JumpTo(int axis, float offset) {
    if (!Scrolls(axis)) return;
    axes[axis].offset = std::clamp(offset, 0.0f, axes[axis].range);
    axes[axis].velocity = 0;
    MoveContent();
}

void ScrollView::SetNormalized(int axis, float share) {
    RebuildLayout(Owner());
    Measure();
    // The vertical share counts from the bottom: 0.25 of a range of 400 becomes an offset of 300.
    JumpTo(axis, axes[axis].range * (axis == 0 ? share : 1 - share));
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    // There is one thumb, and it follows the vertical axis whenever that one scrolls.
    const int axis = vertical ? 1 : 0;
    const bool overflows = axes[axis].range > kTolerance;
    thumb->Owner().Parent()->SetActive(overflows);
    if (!overflows) return;
    const float seen = Viewport().Rectangle()->Size()[axis];
    // A view of 300 with a range of 900 gives 300 / 1200 = 0.25. Very long content would leave a
    // sliver, so the share stops at 0.12.
    const float share = std::max(seen / (seen + axes[axis].range), kSmallestThumbShare);
    // The thumb travels over what its own length leaves free: with a share of 0.25, position 1
    // puts the anchors at 0.75 and 1.
    thumb->anchorMin[axis] = NormalizedPosition()[axis] * (1 - share);
    thumb->anchorMax[axis] = thumb->anchorMin[axis] + share;
}
