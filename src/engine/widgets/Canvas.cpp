/*
 * Draws a tree of graphics and fits the outermost canvases to the screen or a camera. `Walk`
 * serves both drawing and hit tests: it carries a `WidgetState` down the tree, multiplying in each
 * child's matrix and effects, and visits an object's own graphics before its children. A nested
 * canvas that overrides sorting is left out of that walk and draws itself. Shown canvases stand in
 * a list that `FitAll` goes through.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace {

PerApp<std::vector<Ref<Canvas>>> shownCanvases;

// An object without a canvas goes along with its parent. A nested canvas that is not shown hides
// its whole branch, and one that overrides sorting is skipped here, or it would be drawn twice.
bool IsDrawnWithItsParent(const GameObject& object) {
    for (const auto& component : object.OwnedComponents()) {
        const Component& each = *component;
        if (typeid(each) != typeid(Canvas)) continue;
        return component->IsShown() && !static_cast<const Canvas&>(*component).overrideSorting;
    }
    return true;
}

void Walk(const GameObject& object, const WidgetState& state, const Canvas::Visitor& visit) {
    // Only drawing may skip what is fully transparent; hit tests go on, as alpha has no bearing on
    // taps.
    if (state.drawing && state.tint.a <= 0) return;
    for (const auto& component : object.OwnedComponents()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsShown()) visit(*graphic, state);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (!child->ActiveInHierarchy() || !IsDrawnWithItsParent(*child)) continue;
        WidgetState childState = state;
        // The matrix comes before the effects, because the squash of a `Control` is multiplied on
        // the right and so works in the child's own space.
        childState.toScreen = state.toScreen * child->LocalMatrix();
        childState.TakeEffectsOf(*child);
        Walk(*child, childState, visit);
    }
}

bool IsClippedAway(const Graphic& graphic, const WidgetState& state) {
    if (!state.clip) return false;
    const Rect bounds = state.toScreen.Bounds(graphic.LocalRect());
    // A graphic whose bounds are empty is not judged by them, and is drawn.
    return !bounds.IsEmpty() && bounds.Intersection(*state.clip).IsEmpty();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& s) {
    s.Extends<Sorted>();
    s.Field("renderMode", &Canvas::renderMode);
    s.Field("worldCamera", &Canvas::worldCamera);
    s.Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : *shownCanvases) {
        if (canvas) canvas->Fit();
    }
}

float Canvas::ScaleFactor() {
    // The smaller ratio makes both sides fit: 1920 x 1440 gives 1.5 and 2, so the factor is 1.5.
    // The minimum of one pixel keeps it above zero, since `Fit` divides by it.
    const Vec2 ratio = glm::max(Service<Screen>().Size(), Vec2(1)) / kReferenceScreen;
    return std::min(ratio.x, ratio.y);
}

Canvas::Canvas() {
    sortingLayer = SortingLayer::UI;
}

const Canvas& Canvas::Root() const {
    // The search starts at the parent so that it does not find this canvas itself.
    const Ref<Canvas> outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::VisitGraphics(const Visitor& visit) const {
    Walk(Owner(), WidgetState::Of(Owner()), visit);
}

void Canvas::OnShown() {
    // `Fit` dereferences the rectangle, so it has to exist first.
    Owner().GetOrAddComponent<RectTransform>();
    shownCanvases->emplace_back(this);
    Fit();
}

void Canvas::OnHidden() {
    std::erase(*shownCanvases, this);
}

void Canvas::Draw(Painter& painter) {
    // Tint and other effects from above still count, but the transform is the painter's and the
    // masks around the canvas are dropped. `drawing` has to be set before the owner's effects, as
    // a `Control` squashes only while drawing.
    WidgetState top = Owner().Parent() ? WidgetState::Of(*Owner().Parent()) : WidgetState();
    top.toScreen = painter.Transform();
    top.clip.reset();
    top.drawing = true;
    top.TakeEffectsOf(Owner());

    std::optional<Rect> pushedClip;
    Walk(Owner(), top, [&](const Graphic& graphic, const WidgetState& state) {
        if (IsClippedAway(graphic, state)) return;
        // Neighbours with the same clip share one push. For the clips none, A, A, B, this pushes A
        // once, then pops it and pushes B. Clips are in screen coordinates, hence the empty
        // transform before the push.
        if (state.clip != pushedClip) {
            if (std::exchange(pushedClip, state.clip)) painter.PopClip();
            painter.SetTransform({});
            if (pushedClip) painter.PushClip(*pushedClip);
        }
        painter.SetTransform(state.toScreen);
        graphic.Draw(painter, state);
    });
    if (pushedClip) painter.PopClip();
}

bool Canvas::HasPicture() const {
    // A nested canvas with its own place in the order is still hidden when a canvas around it is
    // disabled.
    return SortsItself() && std::ranges::all_of(Owner().GetComponentsInParent<Canvas>(),
                                                [](const Ref<Canvas>& canvas) { return canvas->Enabled(); });
}

void Canvas::Fit() {
    GameObject& object = Owner();
    RectTransform& rect = *object.Rectangle();
    // Clearing `fitted` makes the stretch happen once after a move, so a layout given later is
    // kept.
    if (&Root() != this) {
        // One that covered the screen before it was moved in here covers its new parent instead.
        if (!std::exchange(fitted, false)) return;
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.SetOffsets({0, 0}, {0, 0});
        object.SetLocalScale({1, 1});
        return;
    }
    if (renderMode == RenderMode::World) return;

    const Vec2 screen = Service<Screen>().Size();
    Affine place = Affine::Compose(screen * rect.pivot, 0, Vec2(ScaleFactor()));
    if (renderMode == RenderMode::Camera) {
        // So far `place` leads from canvas units to screen pixels; the inverse view takes it on
        // into the world.
        place = (worldCamera ? worldCamera->ScreenView() : View::Current()).worldToScreen.Inverse() * place;
    }
    if (object.Parent()) place = object.Parent()->WorldMatrix().Inverse() * place;

    // Splits the matrix into rotation and scale. Dividing the determinant by the x scale keeps a
    // flip: axes (2, 0) and (0, -2) give -4 / 2 = -2 for y.
    const float scaleX = glm::length(place.x);
    rect.SetSize(screen / ScaleFactor());
    object.SetLocalPosition(place.origin);
    object.SetLocalRotation(std::atan2(place.x.y, place.x.x) / kRadiansPerDegree);
    object.SetLocalScale({scaleX, scaleX > 0 ? place.Determinant() / scaleX : 0});
    fitted = true;
}
