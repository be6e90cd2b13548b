/*
 * Fills the pass popup from a pass and lets the player claim the reward of a tier. `OpenPass` gets
 * the popup, fills it through `Setup` and pushes it on the navigation stack; `Setup` writes the
 * labels and bars, then `LoadRewards` sets up the tiers. A tier keeps only its index and its
 * popup, and reaches the pass through the popup's `PassData`, so that field must be set before a
 * tier is.
 */
#include "meta/pass/ExamplePassPopup.h"

#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimerUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/pass/ExamplePassData.h"
#include "meta/pass/PassSystemManager.h"
#include "ui/popups/PopupNavigationController.h"

void ExamplePassRewardTier::Describe(Schema<ExamplePassRewardTier>& s) {
    s.Field("rewardImage", &ExamplePassRewardTier::rewardImage).Required();
    s.Field("levelLabel", &ExamplePassRewardTier::levelLabel).Required();
    s.Field("rewardAmountLabel", &ExamplePassRewardTier::rewardAmountLabel).Required();
    s.Field("rewardReady", &ExamplePassRewardTier::rewardReady).Required();
    s.Field("rewardClaimed", &ExamplePassRewardTier::rewardClaimed).Required();
    s.Field("coinSprite", &ExamplePassRewardTier::coinSprite);
    s.Field("gemSprite", &ExamplePassRewardTier::gemSprite);
    s.Action("BaseRewardClicked", &ExamplePassRewardTier::BaseRewardClicked);
}

void ExamplePassRewardTier::Setup(int index, Ref<ExamplePassPopup> owner) {
    rewardIndex = index;
    popup = owner;
    // `BaseRewards` needs an entry for this index, or `at` throws: `LoadRewards` counts levels by
    // the thresholds, not by this list.
    const ExamplePassReward& reward = popup->PassData->BaseRewards.at(index);
    // A tier shows one currency, and hard currency wins: 5 hard and 100 soft show the gem and "5",
    // while 0 hard and 100 soft show the coin and "100".
    const bool paysCoins = reward.HardCurrency < 1;
    levelLabel->text = std::to_string(index + 1);
    rewardImage->sprite = paysCoins ? coinSprite : gemSprite;
    rewardAmountLabel->text = std::to_string(paysCoins ? reward.SoftCurrency : reward.HardCurrency);
    ShowState();
}

void ExamplePassRewardTier::BaseRewardClicked() {
    if (!popup->PassData->TryClaimBaseReward(rewardIndex)) return Log::Debug("Can't claim reward");
    ShowState();
}

// Asks the pass again instead of keeping flags, so it must run after a claim. By the rules of
// `PassData` at most one mark is on, and an unclaimed level not yet reached has neither.
void ExamplePassRewardTier::ShowState() {
    rewardReady->SetActive(popup->PassData->CanClaimBaseReward(rewardIndex));
    rewardClaimed->SetActive(popup->PassData->HasClaimedBaseReward(rewardIndex));
}

void ExamplePassPopup::Describe(Schema<ExamplePassPopup>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("rewardsContainer", &ExamplePassPopup::rewardsContainer).Required();
    s.Field("currentLevelProgress", &ExamplePassPopup::currentLevelProgress).Required();
    s.Field("totalPassProgress", &ExamplePassPopup::totalPassProgress).Required();
    s.Field("passTitleLabel", &ExamplePassPopup::passTitleLabel).Required();
    s.Field("passDurationLabel", &ExamplePassPopup::passDurationLabel).Required();
    s.Field("nextLevelLabel", &ExamplePassPopup::nextLevelLabel).Required();
    s.Field("rewardTierTemplate", &ExamplePassPopup::rewardTierTemplate).Required();
    s.Field("finalRewardTier", &ExamplePassPopup::finalRewardTier).Required();
}

void ExamplePassPopup::Setup(Ref<ExamplePassData> passData) {
    // `Setup` may run again on the same popup: the list is emptied first, then the owners of the
    // old tiers are destroyed. The final tier is not in the list, so it is kept and set up anew.
    for (const Ref<ExamplePassRewardTier>& tier : std::exchange(spawnedRewards, {})) Destroy(&tier->Owner());
    PassData = passData;
    passTitleLabel->text = passData->LocalizedName();

    // The window's end is that of the latest evaluation, which may have been for another date.
    const DateTime now = NTimeManager::CurrentTime();
    passData->Availability().Evaluate(now);
    passDurationLabel->text = TimerUtils::GetRaminingTimeForSpan(passData->Availability().TicksToConclude(now));

    nextLevelLabel->text = std::to_string(passData->NextLevel() + 1);
    currentLevelProgress->fillAmount = passData->NextLevelProgress();
    totalPassProgress->fillAmount = passData->TotalProgress();
    LoadRewards();
}

void ExamplePassPopup::LoadRewards() {
    // With 5 levels, tiers are spawned for 0 to 3 and level 4 goes to the final tier. A pass shown
    // here needs at least one level, as the last index would otherwise be -1.
    const int lastLevel = PassData->LevelCount() - 1;
    for (int level = 0; level < lastLevel; ++level) {
        spawnedRewards.emplace_back(Instantiate(rewardTierTemplate, rewardsContainer))->Setup(level, this);
    }
    finalRewardTier->Setup(lastLevel, this);
}

void ExamplePassButtons::Describe(Schema<ExamplePassButtons>& s) {
    s.Field("pass", &ExamplePassButtons::pass).Required();
    s.Action("Earn", &ExamplePassButtons::Earn);
    s.Action("OpenPass", &ExamplePassButtons::OpenPass);
}

void ExamplePassButtons::Earn(int experience) {
    // Goes through the manager, not straight to the pass, so that the progress or level-up event
    // is raised.
    GetComponent<PassSystemManager>()->AddProgressToPass(experience, pass);
}

void ExamplePassButtons::OpenPass() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    const Ref<ExamplePassPopup> popup = stack->GetPopup<ExamplePassPopup>();
    // `CheckUnfinishedPasses` passes over a pass that was not marked as seen.
    pass->MarkAsSeen();
    popup->Setup(pass);
    popup->SetonClose(stack->PopCallback());
    stack->PushNavigationItem(popup);
}
