/*
 * Switches the offer's button between rest and a running boost. OnCreate hides it with the caption
 * set, ShowRunning marks it in use, CountDown writes the seconds, and ResetButton returns it to
 * rest. The isInUse flag also decides whether a change of language may rewrite the text.
 */
#include "restaurant/speed/RewardedBoostButton.h"

#include "core/hub/SceneManagers.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// Only the address of the key is kept, so the name passed in must outlive the button.
RewardedBoostButton::RewardedBoostButton(const ContentName& captionKey, TimerText timerText)
    : captionKey(&captionKey), timerText(timerText) {}

void RewardedBoostButton::Describe(Schema<RewardedBoostButton>& s) {
    using Self = RewardedBoostButton;
    s.Field("mainText", &Self::mainText).Required();
    s.Field("adText", &Self::adText).Required();
    s.Field("barFill", &Self::barFill).Required();
    s.Field("adButton", &Self::adButton).Required();
    s.Action("TapAdButton", &Self::TapAdButton);
}

void RewardedBoostButton::OnCreate() {
    idleManager = SceneManagers::Get<IdleManager>();
    btn = adButton->GetComponent<Button>();
    adButton->SetActive(false);
    mainText->SetText(Localized(*captionKey));
    ListenWhileAlive(Localization::Get().OnLanguageChanged, &RewardedBoostButton::ShowCaption);
}

void RewardedBoostButton::ResetButton() {
    StopAllRoutines();
    isInUse = false;
    if (btn) btn->SetInteractable(true);
    adText->SetActive(true);
    barFill->fillAmount = 1;
    mainText->SetText(Localized(*captionKey));
}

void RewardedBoostButton::ShowRunning() {
    isInUse = true;
    adText->SetActive(false);
    if (btn) btn->SetInteractable(false);
}

Routine RewardedBoostButton::CountDown(float duration) {
    // Fractions are cut off: 60.5 counts from 60 to 1, and a duration below 1 shows no number.
    for (int left = static_cast<int>(duration); left > 0; --left) {
        mainText->SetText(timerText(left));
        co_await Seconds{1};
    }
}

void RewardedBoostButton::ShowCaption() {
    // A running boost shows its countdown, and takes the caption up again when it ends.
    if (!isInUse) mainText->SetText(Localized(*captionKey));
}
