#pragma once

#include <array>

#include "engine/input/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/mechanics/ScrollAxis.h"

/// Moves `content` within its parent, the viewport, by drag, glide and wheel. A `ClipMask` on the viewport hides the
/// rest. While disabled it does not scroll.
class ScrollView : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public WheelHandler {
public:
    static void Describe(Schema<ScrollView>& s);

    Ref<RectTransform> Content() const { return content; }
    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    Vec2 NormalizedPosition();
    /// These settle the content's layout first, and stop any glide.
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }
    /// Brings an object of the content as near to the middle of the viewport as the ends allow.
    void Reveal(const GameObject& object);
    void StopMovement();

    void OnHidden() override;
    void LateTick() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Raised with the normalised position in each frame in which the content has moved.
    WiredEvent<Vec2> onValueChanged;

private:
    struct Grip {
        int pointer;
        Vec2 point;
        Vec2 offset;
    };

    GameObject& Viewport() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 Offset() const { return {axes[0].offset, axes[1].offset}; }
    /// The content's place is the truth, since layouts and game code move it too: `Measure` reads the axes from it,
    /// and `MoveContent` writes them back.
    void Measure();
    void MoveContent();
    void JumpTo(int axis, float offset);
    void SetNormalized(int axis, float share);
    void ShowThumb();

    Ref<RectTransform> content;
    /// Optional. It slides in its parent, which is hidden while everything fits.
    Ref<RectTransform> thumb;

    std::array<ScrollAxis, 2> axes;
    Vec2 measuredOffset;
    Vec2 lastFrameOffset;
    std::optional<Grip> grip;
};
