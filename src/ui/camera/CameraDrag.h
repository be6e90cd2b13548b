#pragma once

#include "engine/animation/Curve.h"
#include "engine/input/Pointer.h"
#include "ui/camera/CameraSettings.h"

class NActivityController;
class Tween;
struct FocusSettings;

/// Lets a finger pan the camera inside a scene's bounds, with a glide after release, and frames activities on request.
///
/// Drags come from an invisible rectangle over the screen, which passes presses and taps on to what lies behind it.
/// Drags and resets do nothing until `Initialize` has applied a preset. When the window takes another shape, the
/// movement bounds are worked out again for the new view.
class CameraDrag : public Component {
public:
    /// A step is ignored when the finger moves left for `Left`, right for `Right`, down for `Up` and up for `Down`.
    enum class DragDirection { Left, Right, Up, Down, All, None };
    /// A set of bits.
    enum class FocusAxis { X = 1, Y = 2, Z = 4, Everything = 7 };

    /// One end of a move. A field of view of 0 stands for the camera's present one.
    struct Pose {
        float fov = 0;
        Vec2 position{0, 0};
        /// In degrees.
        float rotation = 0;
    };

    static void Describe(Schema<CameraDrag>& s);
    static bool HasAxis(FocusAxis axes, FocusAxis axis) { return static_cast<int>(axes) & static_cast<int>(axis); }
    /// `target` along the given axes, `current` along the others.
    static Vec2 ValidateTargetPosition(Vec2 current, Vec2 target, FocusAxis axes);

    void OnCreate() override;
    void LateTick() override;

    /// Applies a scene's preset and stops any smooth move. A preset with no move bounds pins the camera to its
    /// position.
    void Initialize(const CameraSettings& preset);
    /// Null until `Initialize`.
    const CameraSettings* Settings() const { return settings ? &*settings : nullptr; }
    /// The x of the scene's focused activity, or else the preset's.
    float GetPositionFromActivity() const;

    Vec2 Position() const { return Owner().Position(); }
    /// Stays inside the movement bounds while they are switched on.
    void SetPosition(Vec2 position);
    float Rotation() const { return Owner().LocalRotation(); }
    void SetRotation(float degrees) { Owner().SetLocalRotation(degrees); }
    float FOV() const;
    /// A value near 0 changes nothing.
    void SetFOV(float degrees);

    bool RestrictPositionInsideBounds() const { return restrictPositionInsideBounds; }
    /// Switching the bounds off also switches dragging off; switching them on does not bring it back.
    void SetRestrictPositionInsideBounds(bool restrict);
    DragDirection DraggableDirection() const { return draggableDirection; }
    void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }
    bool Dragging() const { return dragging && draggableDirection != DragDirection::None; }
    Vec2 MoveDistanceSinceBeginDrag() const { return glm::abs(PositionBeforeBeginDrag - Position()); }

    /// A smooth move is running; drags and the glide wait for it.
    bool Moving() const { return moving; }
    /// For a move that another component makes, such as one to another room: drags and the glide wait until
    /// `SettleHere`, and a glide under way stops.
    void HoldForMove();
    /// Ends a hold where the camera now stands. The movement bounds come along, to lie around this place as they lie
    /// around the preset's position, so that each room pans within its own.
    void SettleHere();
    /// A mark for callers that a focus is being handled. Resets clear it.
    bool ProcessingFocus() const { return cachedProcessingFocus; }
    void SetProcessingFocus(bool value);

    /// Both record the present position as the one that a reset returns to.
    void Setup() { UpdateStateToCurrentState(); }
    void UpdateStateToCurrentState() { positionBeforeFocus = Position(); }

    void Focus(Ref<NActivityController> activity, bool modifyProcessing);
    void Focus(const FocusSettings& focus, Vec2 targetPosition, bool modifyProcessing);
    void FocusSmoothly(Ref<NActivityController> activity, Callback<> onFinish, bool modifyProcessing = false);
    /// Here the settings' `fov` is taken off the present field of view.
    void FocusSmoothly(Vec2 targetPosition, const FocusSettings& focus, Callback<> onFinish,
                       bool modifyProcessing = false);

    // A reset returns to the position before the focus, and to the preset's field of view and rotation.
    void ResetStateWithoutMove() { SetProcessingFocus(false); }
    void ResetToStateBeforeFocus() { ResetToStateBeforeFocus(LastResetAxis()); }
    void ResetToStateBeforeFocus(FocusAxis positionResetAxis);
    void ResetToStateBeforeFocusSmoothly(Callback<> onFinish);
    void ResetToStateBeforeFocusSmoothly(FocusAxis positionResetAxis, Callback<> onFinish);

    /// Either kind of move takes over from a smooth one that is running, whose `onFinish` is then never called.
    void Move(const Pose& pose);
    void DoMoveSmoothly(Pose start, Pose target, float seconds, std::optional<Curve> curve, EasingCurves::List ease,
                        Callback<> onFinish);

    /// The pitch, yaw and roll, in degrees, that would aim the camera's lens at a point of the world, plus `offset`.
    Vec3 ComputeLookRotation(Vec2 point, Vec3 offset, FocusAxis lookAxis) const;

    /// Raised when a drag begins and after each of its steps.
    WiredEvent<> onDrag;
    Vec2 PositionBeforeBeginDrag{0, 0};
    bool Focusing = false;
    bool ResettingFocus = false;

private:
    void InitializeEvents();
    static PointerHit GetRaycastResultOfObjectBehind(const PointerEvent& event);
    PointerEvent Forwarded(PointerEvent event) const;
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnPointerClick(const PointerEvent& event);
    bool TakesDrag(const PointerEvent& event) const;
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void Glide(float seconds);
    void FitBounds();

    Pose CurrentPose() const { return {FOV(), Position(), Rotation()}; }
    Pose ResetPose(FocusAxis axes) const;
    FocusAxis LastResetAxis() const;
    /// Records where to return to, and gives the pose that frames `point`.
    Pose BeginFocus(const FocusSettings& focus, Vec2 point, bool modifyProcessing);
    void FocusSmoothlyOn(const Pose& target, const FocusSettings& focus, Callback<> onFinish);
    void StopSmoothMove();
    void ClearMoveFlags();

    Ref<Camera> cameraObject;
    std::optional<CameraSettings> settings;
    bool restrictPositionInsideBounds = true;
    Bounds movementBounds;
    /// Where the bounds lie from those of the preset, and the screen size that they were worked out for.
    Vec2 boundsOffset{0, 0};
    Vec2 boundsScreen{0, 0};
    Ref<GameObject> eventsHandlerImage;
    Ref<GameObject> sceneObjectBehindDuringDown;
    Ref<GameObject> clickableBehindDuringDown;
    PointerHit raycastResultOfSceneObjectBehindDuringDown;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool dragging = false;
    DragDirection draggableDirection = DragDirection::All;
    /// World units a second.
    Vec2 velocity{0, 0};
    std::shared_ptr<Tween> smoothMovementTween;
    float orthographicSize = 0;
    Vec2 previousPosition{0, 0};
    bool moving = false;
    bool heldForMove = false;
    Vec2 positionBeforeFocus{0, 0};
    /// The preset's or, where that has none, the camera's when the preset was applied.
    float fovWithoutFocus = 0;
    Ref<NActivityController> lastFocusedActivity;
    bool cachedProcessingFocus = false;
};
