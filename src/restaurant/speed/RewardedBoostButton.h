#pragma once

#include <string>

#include "engine/assets/ContentName.h"
#include "engine/scene/Component.h"

class Button;
class IdleManager;
class Image;
class Text;

/// What the HUD's offers of a boost for a rewarded video share: a button whose caption gives way, while the boost
/// runs, to a countdown over an emptying bar, and which takes no taps then. Each offer says which video it shows and
/// what its boost does; `SpeedCookingButton` and `DoublePaymentButton` are the two.
class RewardedBoostButton : public Component {
public:
    static void Describe(Schema<RewardedBoostButton>& s);

    /// Hides the button; it shows its caption in the chosen language from then on.
    void OnCreate() override;

    Ref<GameObject> AdButton() const { return adButton; }
    bool IsInUse() const { return isInUse; }

    /// The button's click: shows the offer's video.
    virtual void TapAdButton() = 0;
    /// Stops the boost's routines and puts the button at rest: the caption, a full bar, the video tag, and taps taken.
    void ResetButton();

protected:
    /// The seconds left of a boost, as the button shows them.
    using TimerText = std::string (*)(int secondsLeft);

    RewardedBoostButton(const ContentName& captionKey, TimerText timerText);

    /// Once the video has paid for the boost: no video tag, and no second tap until the boost ends.
    void ShowRunning();
    /// The seconds left, a second at a time, from `duration` down to 1.
    Routine CountDown(float duration);

    Ref<Text> mainText;
    Ref<GameObject> adText;
    Ref<Image> barFill;
    Ref<GameObject> adButton;
    Ref<Button> btn;
    Ref<::IdleManager> idleManager;
    bool isInUse = false;

private:
    /// The caption in the chosen language, unless a boost counts down in its place.
    void ShowCaption();

    const ContentName* captionKey;
    TimerText timerText;
};
