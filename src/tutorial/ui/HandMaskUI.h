#pragma once

#include "core/tutorial/TutorialHand.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class RectTransform;

/// A tutorial hand in a popup that darkens the screen but for its target, and stands beside it. The target is
/// `specificRect`, or else the hand's first child; its place is taken once, when the frame that creates the hand has
/// laid the popup out, while its size is taken again at every showing. `blackBackground` is best a `Cutout`, which
/// also keeps taps off everything but the target.
class HandMaskUI : public Component, public TutorialHand {
public:
    static void Describe(Schema<HandMaskUI>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    /// Shows or hides the dark, and gives the full background the other state until the final step lets go of it.
    void ToggleBackground(bool value);
    void SetPosition();
    void SetSpecificRect(Ref<RectTransform> target) override { specificRect = target; }

private:
    /// In the units of the mask's canvas.
    static constexpr float kDefaultMaskSize = 350;
    static constexpr float kTargetMargin = 1.25f;
    /// From the target's centre to where the finger touches it, a little below and to the right.
    static constexpr Vec2 kHandOffset{54, -54};

    Routine TakeTargetsPlace();
    void SizeMask();
    /// Empty while neither a target nor a first child is there.
    Ref<GameObject> TargetObject() const;

    Ref<RectTransform> blackBackground;
    Ref<RectTransform> specificRect;
    Ref<RectTransform> fullBackground;
    float sizeMultiplier = 1;
    bool onSpecificScale = false;
    bool tutorialFinalStep = false;
    std::vector<Ref<RectTransform>> rects;

    /// On the screen.
    Vec2 orignalPosition{0, 0};
    RectTransform* rect = nullptr;
};

/// Sets an animator trigger of its object's children each time the object is shown.
class SetBeginningAnimation : public Component {
public:
    static void Describe(Schema<SetBeginningAnimation>& s);

    void OnCreate() override;
    void OnShown() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::string triggerName;
    Ref<class Animator> anim;
};

/// Keeps its object hidden while the first run is unfinished.
class DisableObjectInTutorial : public Component {
public:
    static void Describe(Schema<DisableObjectInTutorial>& s);

    void OnShown() override;
};
