#pragma once

#include "engine/scene/Component.h"

class Sprite;
class TransitionMaterial;

/// Covers the screen before a change of scene and uncovers it after: `Marrow::Transitions()`. Nothing can be tapped
/// during a fade. A new fade replaces the running one, whose callback then never runs.
class TransitionController : public Component {
public:
    using FadeInEvent = Event<>;
    using FadeOutEvent = Event<>;

    static void Describe(Schema<TransitionController>& s);

    void OnCreate() override;

    /// Covers the screen. `speed` is the seconds that the whole sweep takes.
    void FadeIn(float speed, Callback<> callback = {});
    /// Uncovers it.
    void FadeOut(float speed, Callback<> callback = {});
    /// Covers it at once, with no event.
    void ForceTransition();
    /// From 0, clear, to 1, covered.
    float FadeValue() const { return fadeValue; }

    // The setters write through to the material.
    Ref<TransitionMaterial> FadeMaterial() const { return fadeMaterial; }
    void SetFadeMaterial(Ref<TransitionMaterial> material);
    Ref<Sprite> TransitionTexture() const { return transitionTexture; }
    void SetTransitionTexture(Ref<Sprite> texture);
    Ref<Sprite> PatternTexture() const { return patternTexture; }
    void SetPatternTexture(Ref<Sprite> texture);
    float FadeBorder() const { return fadeBorder; }
    void SetFadeBorder(float border);
    bool Negative() const { return negative; }
    void SetNegative(bool value);
    Color TransitionColor() const { return transitionColor; }
    void SetTransitionColor(Color color);
    bool UseColor() const { return useColor; }
    void SetUseColor(bool value);

    /// Raised before the fade's own callback.
    FadeInEvent EndFadeIn;
    FadeOutEvent EndFadeOut;

private:
    void StartFade(bool covering, float seconds, Callback<> callback);
    Routine Fade(bool covering, float seconds, Callback<> callback);
    void SetFadeValue(float value);
    void SuspendInput();
    void ResumeInput();

    RoutineHandle fadeRoutine;
    float fadeValue = 0;
    Ref<GameObject> eventSystemObj;
    Ref<TransitionMaterial> fadeMaterial;
    Ref<Sprite> textureToStartWith;
    /// The cover leaves the way it came, instead of passing on.
    bool pingPong = false;
    Ref<Sprite> transitionTexture;
    Ref<Sprite> patternTexture;
    float fadeBorder = 0;
    bool negative = false;
    Color transitionColor;
    bool useColor = false;
};
