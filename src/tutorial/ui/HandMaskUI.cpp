/*
 * Darkens the screen around a tutorial target and puts the hand beside it. Creation sizes the mask
 * and starts a routine that, at the end of that frame, stores the target's screen centre in
 * `orignalPosition` and moves the hand and the dark there. Each later showing measures the size
 * again but reuses that stored centre.
 */
#include "tutorial/ui/HandMaskUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Widget.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/ui/ScreenPlacement.h"

void HandMaskUI::Describe(Schema<HandMaskUI>& s) {
    s.Field("blackBackground", &HandMaskUI::blackBackground).Required();
    s.Field("specificRect", &HandMaskUI::specificRect);
    s.Field("fullBackground", &HandMaskUI::fullBackground);
    s.Field("sizeMultiplier", &HandMaskUI::sizeMultiplier);
    s.Field("onSpecificScale", &HandMaskUI::onSpecificScale);
    s.Field("tutorialFinalStep", &HandMaskUI::tutorialFinalStep);
    s.Field("rects", &HandMaskUI::rects);
}

void HandMaskUI::OnCreate() {
    rect = Owner().Rectangle();
    SizeMask();
    StartRoutine(TakeTargetsPlace());
}

Routine HandMaskUI::TakeTargetsPlace() {
    // A popup lays its cells out in the frame that makes it.
    co_await EndOfFrame{};
    // The centre is read before the hand moves, because a first child used as the target moves
    // along with the hand.
    const Ref<GameObject> target = TargetObject();
    if (!target) co_return;
    orignalPosition = ScreenPlacement::BoundsOf(*target).Center();
    if (const Ref<GameObject> parent = Owner().Parent()) {
        // A rectangle of no size turns the centre into a point in the parent's space: a target at
        // (100, 200) there puts the hand at (154, 146).
        Owner().SetLocalPosition(ScreenPlacement::ToLocal(*parent, {orignalPosition, {0, 0}}).min + kHandOffset);
    }
    SetPosition();
}

void HandMaskUI::OnShown() {
    SizeMask();
    ToggleBackground(true);
    SetPosition();
}

void HandMaskUI::OnHidden() {
    ToggleBackground(false);
}

// With `tutorialFinalStep`, the first call still switches the full background and then drops the
// reference, so hiding the hand after a showing does not bring that background back.
void HandMaskUI::ToggleBackground(bool value) {
    if (blackBackground) blackBackground->Owner().SetActive(value);
    if (fullBackground) fullBackground->Owner().SetActive(!value);
    if (tutorialFinalStep) fullBackground = nullptr;
}

void HandMaskUI::SetPosition() {
    if (blackBackground) ScreenPlacement::MoveTo(blackBackground->Owner(), orignalPosition);
}

// A 200 by 80 target, measured in the mask's parent, gives a 250 by 100 hole, or 400 by 160 with
// `onSpecificScale` and a multiplier of 2. Without a target rectangle the size starts from the
// default instead.
void HandMaskUI::SizeMask() {
    if (!blackBackground) return;
    if (!specificRect) {
        blackBackground->SetSize(Vec2(kDefaultMaskSize * sizeMultiplier));
        return;
    }
    const Ref<GameObject> parent = blackBackground->Owner().Parent();
    const Rect target = ScreenRect(*specificRect);
    const Vec2 targetSize = parent ? ScreenPlacement::ToLocal(*parent, target).size : target.size;
    blackBackground->SetSize(targetSize * (onSpecificScale ? sizeMultiplier : kTargetMargin));
}

Ref<GameObject> HandMaskUI::TargetObject() const {
    if (specificRect) return &specificRect->Owner();
    return Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
}

void SetBeginningAnimation::Describe(Schema<SetBeginningAnimation>& s) {
    s.Field("triggerName", &SetBeginningAnimation::triggerName).Required();
}

void SetBeginningAnimation::OnCreate() {
    anim = Owner().GetComponentInChildren<Animator>();
}

void SetBeginningAnimation::OnShown() {
    if (anim) anim->SetTrigger(triggerName);
}

// Finds the animator itself, so the check does not depend on `OnCreate` having run.
void SetBeginningAnimation::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = Owner().GetComponentInChildren<Animator>())
        animator->ExpectParameters(check, {triggerName});
}

// It has no field that data sets.
void DisableObjectInTutorial::Describe(Schema<DisableObjectInTutorial>&) {}

void DisableObjectInTutorial::OnShown() {
    Owner().SetActive(KNTutorialManager::isTutorialFinished());
}
