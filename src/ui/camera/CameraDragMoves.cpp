// The drag camera's instant and smooth moves, and its returns from a focus.

#include "core/tween/TweenManager.h"
#include "engine/render/Camera.h"
#include "ui/camera/CameraDrag.h"

namespace {

/// A field of view below this means "as it is", and a change below it is none.
constexpr float kLeastFov = 0.1f;
// Ends closer together than this leave the position untouched during a smooth move.
constexpr float kSamePlace = 1e-5f;
constexpr float kFullTurn = 360;

// Gives an angle from 0 up to, but not including, 360. The full turn is added first because `fmod`
// keeps the sign of its input: -10 degrees becomes 350. This is enough for the results of `asin`
// and `atan2`, which never go below -180.
float Degrees(float radians) {
    return std::fmod(radians / kRadiansPerDegree + kFullTurn, kFullTurn);
}

}  // namespace

// Positions have no depth here, so `Z` changes nothing: with `Z` alone the result is `current`.
Vec2 CameraDrag::ValidateTargetPosition(Vec2 current, Vec2 target, FocusAxis axes) {
    return {HasAxis(axes, FocusAxis::X) ? target.x : current.x, HasAxis(axes, FocusAxis::Y) ? target.y : current.y};
}

float CameraDrag::FOV() const {
    return cameraObject->FieldOfView();
}

void CameraDrag::SetFOV(float degrees) {
    if (std::abs(degrees) >= kLeastFov) cameraObject->SetFieldOfView(degrees);
}

void CameraDrag::SetProcessingFocus(bool value) {
    if (value != cachedProcessingFocus) Log::Error("Processing Focus Changed to {}", value ? "True" : "False");
    cachedProcessingFocus = value;
}

// Reads the preset without a check, so callers must return early while there is none. Axes that
// are left out keep the place where the camera stands at the time of the call.
CameraDrag::Pose CameraDrag::ResetPose(FocusAxis axes) const {
    return {fovWithoutFocus, ValidateTargetPosition(Position(), positionBeforeFocus, axes), settings->rotation};
}

void CameraDrag::ResetToStateBeforeFocus(FocusAxis positionResetAxis) {
    if (!settings) return;
    SetProcessingFocus(false);
    Move(ResetPose(positionResetAxis));
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(Callback<> onFinish) {
    ResetToStateBeforeFocusSmoothly(LastResetAxis(), std::move(onFinish));
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(FocusAxis positionResetAxis, Callback<> onFinish) {
    if (!settings) return;
    ResettingFocus = true;
    // The processing mark stays up until the move has ended, whereas the instant reset clears it
    // before moving. It is cleared ahead of `onFinish`, so the callback already sees the focus as
    // over.
    const auto finish = [this, onFinish] {
        SetProcessingFocus(false);
        onFinish();
    };
    DoMoveSmoothly(CurrentPose(), ResetPose(positionResetAxis), settings->focusTime, std::nullopt,
                   settings->focusTimeEaseModifier, {this, finish});
}

void CameraDrag::Move(const Pose& pose) {
    // A smooth move left running would write over this pose at its next step.
    StopSmoothMove();
    SetFOV(pose.fov);
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void CameraDrag::DoMoveSmoothly(Pose start, Pose target, float seconds, std::optional<Curve> curve,
                                EasingCurves::List ease, Callback<> onFinish) {
    moving = true;
    if (std::abs(start.fov) < kLeastFov) start.fov = FOV();
    if (std::abs(target.fov) < kLeastFov) target.fov = FOV();
    // The turn takes the shorter way round: from 350 to 10 degrees the plain difference is -340,
    // but the remainder is 20, so the camera turns on through 360.
    const float turn = std::remainder(target.rotation - start.rotation, kFullTurn);

    // The poses, curve and easing are captured by value because the tween goes on using them after
    // this call has returned.
    const auto update = [=, this](Tween& tween) {
        // The tween itself runs evenly from 0 to 1, and the curve or easing turns that into the
        // share of the way covered. A share outside 0 to 1 overshoots the ends, as the
        // interpolation is not clamped.
        const float share = curve ? curve->Evaluate(tween.Value()) : EasingCurves::GetEaseValue(ease, tween.Value());
        if (std::abs(start.fov - target.fov) > kLeastFov) SetFOV(LerpUnclamped(start.fov, target.fov, share));
        if (glm::distance(start.position, target.position) >= kSamePlace) {
            SetPosition(LerpUnclamped(start.position, target.position, share));
        }
        if (turn != 0) SetRotation(start.rotation + turn * share);
    };
    const auto finish = [this, onFinish](Tween&) {
        // The flags are cleared before the callback, so that a new move started from `onFinish`
        // keeps the flags that it sets.
        ClearMoveFlags();
        onFinish();
    };
    smoothMovementTween = TweenManager::Create({&Owner(), "MoveSmoothly", 0, 1, seconds}, Easings::All::Linear,
                                               {this, update}, {this, finish});
}

void CameraDrag::StopSmoothMove() {
    if (smoothMovementTween) smoothMovementTween->Stop(Tween::StopAction::DoNothing);
    // A stopped tween does not run its finish step, so the flags have to be cleared here.
    ClearMoveFlags();
}

void CameraDrag::ClearMoveFlags() {
    Focusing = false;
    ResettingFocus = false;
    moving = false;
}

// The axes are those turned about: `X` allows pitch, from the vertical distance, and `Y` allows
// yaw, from the horizontal one. With neither, the result is zero and `offset` is not added.
Vec3 CameraDrag::ComputeLookRotation(Vec2 point, Vec3 offset, FocusAxis lookAxis) const {
    const bool pitches = HasAxis(lookAxis, FocusAxis::X);
    const bool yaws = HasAxis(lookAxis, FocusAxis::Y);
    if (!pitches && !yaws) return Vec3(0);
    const Vec2 away = point - Position();
    // A point as far to the right as the lens distance, with yaw allowed and no vertical part,
    // gives a yaw of 45 degrees.
    const Vec3 forward = glm::normalize(Vec3(yaws ? away.x : 0, pitches ? away.y : 0, Camera::kLensDistance));
    // At right angles to `forward` and without a sideways part. The roll read from it below is
    // therefore 0 unless the view is both pitched and yawed.
    const Vec3 up = glm::normalize(Vec3(0, forward.z, -forward.y));
    const Vec3 right = glm::cross(up, forward);
    // The angles are wrapped before `offset` is added, so the sum may lie outside 0 to 360.
    return offset + Vec3(Degrees(std::asin(-forward.y)), Degrees(std::atan2(forward.x, forward.z)),
                         Degrees(std::atan2(right.y, up.y)));
}
