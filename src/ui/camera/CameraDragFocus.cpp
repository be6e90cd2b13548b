// What the drag camera knows of the narrative engine's activities.

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "ui/camera/CameraDrag.h"

// Before a preset is applied, and with no focused activity in a current scene, the answer is the
// camera's own x.
float CameraDrag::GetPositionFromActivity() const {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (scene && scene->FocusedActivity()) return scene->FocusedActivity()->Owner().Position().x;
    return settings ? settings->position.x : Position().x;
}

// Until an activity has been focused, a reset covers every axis. A focus on a bare point does not
// touch `lastFocusedActivity`, so a reset after it still follows the axes of the last activity
// that was focused, if there was one.
CameraDrag::FocusAxis CameraDrag::LastResetAxis() const {
    return lastFocusedActivity ? lastFocusedActivity->Data()->focusSettings.positionResetAxis : FocusAxis::Everything;
}

void CameraDrag::Focus(Ref<NActivityController> activity, bool modifyProcessing) {
    lastFocusedActivity = activity;
    Focus(activity->Data()->focusSettings, activity->Owner().Position(), modifyProcessing);
}

void CameraDrag::Focus(const FocusSettings& focus, Vec2 targetPosition, bool modifyProcessing) {
    Move(BeginFocus(focus, targetPosition, modifyProcessing));
}

void CameraDrag::FocusSmoothly(Ref<NActivityController> activity, Callback<> onFinish, bool modifyProcessing) {
    lastFocusedActivity = activity;
    const FocusSettings& focus = activity->Data()->focusSettings;
    FocusSmoothlyOn(BeginFocus(focus, activity->Owner().Position(), modifyProcessing), focus, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 targetPosition, const FocusSettings& focus, Callback<> onFinish,
                               bool modifyProcessing) {
    Pose target = BeginFocus(focus, targetPosition, modifyProcessing);
    // This replaces the `focus.fov` that `BeginFocus` put in the pose: with a present field of
    // view of 60 and a setting of 10, the move ends at 50. A setting of 0 gives the present value,
    // so nothing zooms.
    target.fov = FOV() - focus.fov;
    FocusSmoothlyOn(target, focus, std::move(onFinish));
}

CameraDrag::Pose CameraDrag::BeginFocus(const FocusSettings& focus, Vec2 point, bool modifyProcessing) {
    // This must come before the camera moves, because the place recorded is where it stands now. A
    // second focus without a reset between them replaces the first one's return place.
    UpdateStateToCurrentState();
    if (modifyProcessing) SetProcessingFocus(true);
    // The offset is added before the axes are chosen, so an axis that is left out keeps the
    // camera's present coordinate and ignores the offset too.
    const Vec2 position = ValidateTargetPosition(Position(), point + focus.PositionOffset(), focus.positionAxis);
    return {focus.fov, position, focus.Rotation().z};
}

void CameraDrag::FocusSmoothlyOn(const Pose& target, const FocusSettings& focus, Callback<> onFinish) {
    Focusing = true;
    std::optional<Curve> curve;
    // The curve stays empty when the settings leave the timing to the camera's data or when it has
    // no keys. `DoMoveSmoothly` then shapes the move with the easing instead.
    if (!focus.useTimeCurveModifierFromCameraData && !focus.timeCurveModifier.Keys().empty()) {
        curve = focus.timeCurveModifier;
    }
    DoMoveSmoothly(CurrentPose(), target, focus.Time(), curve, focus.TimeEaseModifier(), std::move(onFinish));
}
