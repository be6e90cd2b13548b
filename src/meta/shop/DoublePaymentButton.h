#pragma once

#include "engine/scene/Component.h"
#include "services/ads/PlacementReward.h"

class Button;
class IdleManager;
class Image;
class Text;

/// The HUD's double-payment offer. It comes and goes with the speed-cooking button; after a rewarded video the
/// payments that guests draw by chance are doubled for twice the length of a speed-cooking boost.
class DoublePaymentButton : public Component {
public:
    static constexpr std::string_view kPlacement = "doublePaymentAd";

    static void Describe(Schema<DoublePaymentButton>& s);

    void OnCreate() override;
    void OnShown() override;

    Ref<GameObject> AdButton() const { return adButton; }
    bool IsInUse() const { return isInUse; }

    /// With the speed-cooking button. A running bonus goes on.
    void ShowButton();
    /// When the restaurant has emptied: the bonus ends.
    void HideButton();
    void TapAdButton();
    void WatchAd(const PlacementReward& reward, bool completed);
    void ResetButton();

private:
    /// The caption in the chosen language, unless a bonus counts down in its place.
    void ShowCaption();
    void StartBonus();
    Routine CountDown(float duration);
    Routine EmptyBar(float duration);
    Routine EndWithShine(float duration);

    Ref<Text> mainText;
    Ref<GameObject> adText;
    Ref<Image> barFill;
    Ref<GameObject> adButton;
    Ref<Button> btn;
    Ref<::IdleManager> idleManager;
    bool isInUse = false;
    float elapsed = 0;
};
