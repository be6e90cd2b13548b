/*
 * Turns named calls from dialogues into calls on the tutorial and its neighbours. Hooks that end a
 * step go to `KNTutorialManager`, whose `Finish…` methods also move the chain on, while hooks that
 * show a hand or throw particles go to the step's own block. Both routes look up their target at
 * the time of the call through `OnManager` or `OnBlock` and do nothing when it is absent. A few
 * hooks reach the customers, the HUD or the first-star tutorial through `KNGameManager` instead.
 * The component has no state, so its methods are const.
 */
#include "tutorial/TutorialActionsInFlowcharts.h"

#include "engine/base/Log.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/CookingTutorialBlock.h"
#include "tutorial/blocks/FirstWaveTutorialBlock.h"
#include "tutorial/blocks/FreePlayTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IdleTutorialBlock.h"
#include "tutorial/blocks/IntroTutorialBlock.h"
#include "tutorial/blocks/StoryTutorialBlock.h"
#include "tutorial/later/FirstStarTutorial.h"

namespace {

/// Runs `action` on the tutorial manager, when the scene has one.
template <class Action>
void OnManager(Action action) {
    // The reference is held in a local for the whole call, and `action` receives a plain reference
    // that it must not keep.
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) action(*manager);
}

/// Runs `action` on one of the manager's blocks, unless that block is gone with its finished step.
template <class Block, class Action>
void OnBlock(Ref<Block> (KNTutorialManager::*block)() const, Action action) {
    // Two things can be missing, the manager and then the block, and either one ends the call
    // quietly. For `ShowChefTapHand`, `block` is `&KNTutorialManager::FirstWave`, so the action
    // runs only while `firstWave` is set.
    OnManager([&](KNTutorialManager& manager) {
        if (const Ref<Block> found = (manager.*block)()) action(*found);
    });
}

}  // namespace

void TutorialActionsInFlowcharts::Describe(Schema<TutorialActionsInFlowcharts>& s) {
    using Self = TutorialActionsInFlowcharts;
    // Dialogue data refers to these strings, so each must stay as it is even if the method behind
    // it is renamed.
    s.Action("EndIntroBlock", &Self::EndIntroBlock);
    s.Action("ThrowParticles", &Self::ThrowParticles);
    s.Action("ThrowCashParticles", &Self::ThrowCashParticles);
    s.Action("ShowCurrencyUI", &Self::ShowCurrencyUI);
    s.Action("ShowChefTapHand", &Self::ShowChefTapHand);
    s.Action("EndFirstWaveBlock", &Self::EndFirstWaveBlock);
    s.Action("ShowCookingTapHand", &Self::ShowCookingTapHand);
    s.Action("SetCoinsPickup", &Self::SetCoinsPickup);
    s.Action("FinishGrabCoins", &Self::FinishGrabCoins);
    s.Action("DecorationBlock", &Self::DecorationBlock);
    s.Action("FinishGoodbyeBlock", &Self::FinishGoodbyeBlock);
    s.Action("StartStoryUI", &Self::StartStoryUI);
    s.Action("ShowStoryTapHand", &Self::ShowStoryTapHand);
    s.Action("FinishStoryBlock", &Self::FinishStoryBlock);
    s.Action("ShowPromoteButton", &Self::ShowPromoteButton);
    s.Action("ShowFreePlayHand", &Self::ShowFreePlayHand);
    s.Action("ShowAdButton", &Self::ShowAdButton);
    s.Action("SendWaveForIdle", &Self::SendWaveForIdle);
    s.Action("ShowIdleTapHand", &Self::ShowIdleTapHand);
    s.Action("CloseMainMenuIfOpened", &Self::CloseMainMenuIfOpened);
    s.Action("ShowZozizisTutorialMenuOption", &Self::ShowZozizisTutorialMenuOption);
    s.Action("FinishFirstStarTutorial", &Self::FinishFirstStarTutorial);
    s.Action("StartGrampOutroAnimation", &Self::StartGrampOutroAnimation);
    s.Action("StartZoziziIntroAnimation", &Self::StartZoziziIntroAnimation);
}

void TutorialActionsInFlowcharts::EndIntroBlock() const {
    // Goes to the manager and not to the intro block, because `FinishIntro` also finishes the key
    // and triggers FirstWave.
    OnManager([](KNTutorialManager& manager) { manager.FinishIntro(); });
}

// Throws coins; `ThrowCashParticles` is the same call with the other currency.
void TutorialActionsInFlowcharts::ThrowParticles() const {
    OnBlock(&KNTutorialManager::Intro,
            [](IntroTutorialBlock& intro) { intro.ThrowCurrencyParticles(CurrencyType::Coins); });
}

void TutorialActionsInFlowcharts::ThrowCashParticles() const {
    OnBlock(&KNTutorialManager::Intro,
            [](IntroTutorialBlock& intro) { intro.ThrowCurrencyParticles(CurrencyType::Cash); });
}

void TutorialActionsInFlowcharts::ShowCurrencyUI() const {
    OnManager([](KNTutorialManager& manager) { manager.ShowCurrencyUI(); });
}

void TutorialActionsInFlowcharts::ShowChefTapHand() const {
    OnBlock(&KNTutorialManager::FirstWave, [](FirstWaveTutorialBlock& block) { block.ShowChefTapHand(); });
}

void TutorialActionsInFlowcharts::EndFirstWaveBlock() const {
    OnManager([](KNTutorialManager& manager) { manager.FinishFirstWave(); });
}

void TutorialActionsInFlowcharts::ShowCookingTapHand() const {
    OnBlock(&KNTutorialManager::Cooking, [](CookingTutorialBlock& block) { block.ShowTapHand(); });
}

void TutorialActionsInFlowcharts::SetCoinsPickup() const {
    // Does not collect anything by itself: it only tells the grab-coins block, whose event the
    // manager exposes through `AutocollectAvailable`.
    OnBlock(&KNTutorialManager::GrabCoins, [](GrabCoinsTutorialBlock& block) { block.SetPossibleAutocollect(); });
}

void TutorialActionsInFlowcharts::FinishGrabCoins() const {
    OnManager([](KNTutorialManager& manager) { manager.FinishGrabCoins(); });
}

// Ends the Decoration step, although the name does not say so, and thereby hands the chain on to
// GoodBye.
void TutorialActionsInFlowcharts::DecorationBlock() const {
    OnManager([](KNTutorialManager& manager) { manager.FinishDecoration(); });
}

void TutorialActionsInFlowcharts::FinishGoodbyeBlock() const {
    OnManager([](KNTutorialManager& manager) { manager.FinishGoodBye(); });
}

void TutorialActionsInFlowcharts::StartStoryUI() const {
    OnBlock(&KNTutorialManager::Story, [](StoryTutorialBlock& block) { block.ContinueWithUIMenu(); });
}

void TutorialActionsInFlowcharts::ShowStoryTapHand() const {
    OnBlock(&KNTutorialManager::Story, [](StoryTutorialBlock& block) { block.ShowTapHand(); });
}

void TutorialActionsInFlowcharts::FinishStoryBlock() const {
    OnManager([](KNTutorialManager& manager) { manager.FinishStory(); });
}

// Asks the free-play block and not the manager's method of the same name, so it does nothing once
// that block is gone.
void TutorialActionsInFlowcharts::ShowPromoteButton() const {
    OnBlock(&KNTutorialManager::FreePlay, [](FreePlayTutorialBlock& block) { block.ShowPromote(); });
}

void TutorialActionsInFlowcharts::ShowFreePlayHand() const {
    OnBlock(&KNTutorialManager::FreePlay, [](FreePlayTutorialBlock& block) { block.ShowTapHand(); });
}

void TutorialActionsInFlowcharts::ShowAdButton() const {
    OnBlock(&KNTutorialManager::FreePlay, [](FreePlayTutorialBlock& block) { block.ShowAd(); });
}

void TutorialActionsInFlowcharts::SendWaveForIdle() const {
    // Does not depend on the idle block or the manager. The routine is started on the customer
    // manager, so it belongs to that component and not to this one.
    if (const Ref<CustomerManager> customers = KNGameManager::CustomerManager())
        customers->StartRoutine(customers->SpawnCustomerWave());
}

void TutorialActionsInFlowcharts::ShowIdleTapHand() const {
    // The block's method is a toggle with a value; this hook only ever passes true, so calling it
    // twice still leaves the hand shown.
    OnBlock(&KNTutorialManager::Idle, [](IdleTutorialBlock& block) { block.ToggleTapHand(true); });
}

void TutorialActionsInFlowcharts::CloseMainMenuIfOpened() const {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->CloseMenuIfOpened();
}

void TutorialActionsInFlowcharts::ShowZozizisTutorialMenuOption() const {
    // The first-star tutorial is not a step of the manager's chain, so it is looked up through
    // `KNGameManager` and leaves `blockRunning` alone.
    if (const Ref<FirstStarTutorial> star = KNGameManager::FirstStarTut()) star->ShowMenuOption();
}

void TutorialActionsInFlowcharts::FinishFirstStarTutorial() const {
    if (const Ref<FirstStarTutorial> star = KNGameManager::FirstStarTut()) star->FinishTutorialFlowchart();
}

void TutorialActionsInFlowcharts::StartGrampOutroAnimation() const {
    Log::Info("StartGrampOutroAnimation");
}

void TutorialActionsInFlowcharts::StartZoziziIntroAnimation() const {
    Log::Info("StartZoziziIntroAnimation");
}
