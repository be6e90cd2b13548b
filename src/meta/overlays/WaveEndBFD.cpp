/*
 * Runs the cheer after a kitchen visit, from the streak handed over to the story that may follow.
 * `SetMaxStreakCounter` stores the streak and its tips, and `SetBFD` then shows the overlay, picks
 * the clips and starts the closing timer. The combo clip calls `SetBonusCoins` to pay the tips,
 * and `FinishBFD` hides the overlay and may unlock a character's story. Both stored numbers are
 * used up on the way, so the hand-over must come before each showing.
 */
#include "meta/overlays/WaveEndBFD.h"

#include "core/hub/Marrow.h"
#include "economy/currency/CurrencyController.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "services/ads/ToolAdsManager.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/audio/Sounds.h"

namespace {

const std::string kPlacement = "onFinishCookingAd";

}  // namespace

void WaveEndBFD::Describe(Schema<WaveEndBFD>& s) {
    s.Field("bfd", &WaveEndBFD::bfd).Required();
    s.Field("bg", &WaveEndBFD::bg);
    s.Field("comboCircle", &WaveEndBFD::comboCircle).Required();
    s.Field("counterText", &WaveEndBFD::counterText).Required();
    s.Field("comboNeededForBFD", &WaveEndBFD::comboNeededForBFD);
    s.Field("coins", &WaveEndBFD::coins).Required();
    s.Action("SetBonusCoins", &WaveEndBFD::SetBonusCoins);
}

void WaveEndBFD::OnCreate() {
    anim = bfd->GetComponent<Animator>();
}

void WaveEndBFD::OnHidden() {
    HideOverlay();
}

bool WaveEndBFD::IsPlaying() const {
    return bfd->ActiveSelf();
}

void WaveEndBFD::SetMaxStreakCounter(int maxStreak, int extraTips) {
    combo = maxStreak;
    coinsToAdd = extraTips;
}

void WaveEndBFD::SetBFD() {
    // During the tutorial nothing plays, and the stored streak and tips stay as they are.
    if (!KNTutorialManager::isTutorialFinished()) return;
    bfd->SetActive(true);
    ConsiderInterstitial();
    // Looks again in case `OnCreate` has not found the animator.
    if (!anim) anim = bfd->GetComponent<Animator>();

    Sounds::Play(Sounds::kReward);
    float length = kLengthSeconds;
    // With the default threshold of 2, a streak of 2 shows the counter and lasts 4.5 seconds; a
    // streak of 1 gets the cheer alone, for 4 seconds.
    if (combo >= comboNeededForBFD) {
        counterText->text = std::to_string(combo);
        anim->SetTrigger("Combo");
        length = kLengthWithComboSeconds;
    } else {
        // Tips below the threshold are not paid, and must not be paid by a later showing either.
        coinsToAdd = 0;
    }
    combo = 0;
    anim->SetTrigger("Text");
    // The timer of an earlier showing would otherwise close this one too soon.
    finishing.Stop();
    finishing = StartRoutine(FinishBFD(length));
}

void WaveEndBFD::ConsiderInterstitial() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    const Ref<KNGameManager> game = KNGameManager::Instance();
    if (!ads || !game || !ads->IsInterstitialAvaible() || game->watchedAd) return;
    const double since = Time::Elapsed() - game->timePrevAd;
    // A `timePrevAd` of 0 means that no time is recorded yet, so the first ad needs no spacing.
    // After one at 500 seconds, a visit ending at 700 is skipped, and one at 800 may show the
    // next.
    if (game->timePrevAd != 0 && since < kInterstitialSpacingSeconds) {
        Log::Debug("Seconds since the last interstitial: {}", since);
        return;
    }
    Log::Info("SHOW INTERSTINITIAL");
    ads->ShowInterstitial({this, &WaveEndBFD::OnInterstitialClosed}, kPlacement);
}

void WaveEndBFD::OnInterstitialClosed(bool completed) {
    // Only a completed ad restarts the spacing; after one that was not, the next visit may try
    // again.
    if (completed) KNGameManager::Instance()->timePrevAd = static_cast<float>(Time::Elapsed());
}

void WaveEndBFD::SetBonusCoins() {
    // Takes the amount out before paying, so a clip that calls this twice pays once.
    const int amount = std::exchange(coinsToAdd, 0);
    if (amount <= 0) return;
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud || !hud->Currency()) {
        Log::Fault("the tips of a streak found no currency bar to pay them");
        // Nothing was paid, so the amount goes back for a repeated call.
        coinsToAdd = amount;
        return;
    }
    hud->Currency()->AddCurrency(CurrencyType::Coins, amount, kBonusCoinIcons, comboCircle->Position(), "UI");
}

Routine WaveEndBFD::FinishBFD(float length) {
    co_await Seconds{length};
    HideOverlay();
    const Ref<CustomerManager> customers = KNGameManager::CustomerManager();
    if (!customers || !customers->isStoryWave || !KNTutorialManager::isTutorialFinished()) co_return;
    // Cleared before the unlock, so that one story wave gives at most one story, even if there is
    // no story list to draw from.
    customers->isStoryWave = false;
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    if (const Ref<StoryUnlocks> stories = unlocks ? unlocks->Stories() : nullptr) stories->UnlockRandomCharacterStory();
}

void WaveEndBFD::HideOverlay() {
    // Does nothing when the overlay is already down, so the timer and `OnHidden` may both call it.
    if (!bfd || !bfd->ActiveSelf()) return;
    bfd->SetActive(false);
    if (anim) anim->SetTrigger("None");
    if (bg) bg->alpha = 0;
}

void WaveEndBFD::CheckContent(ContentCheck& check) {
    const Ref<Animator> animator = bfd ? bfd->GetComponent<Animator>() : Ref<Animator>();
    if (!animator) return check.Problem(*this, "the overlay needs an animator");
    animator->ExpectParameters(check, {"Combo", "Text", "None"});
}
