#pragma once

#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialKeys.h"
#include "core/tutorial/TutorialLead.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class IntroTutorialBlock;
class FirstWaveTutorialBlock;
class CookingTutorialBlock;
class GrabCoinsTutorialBlock;
class FixTutorialBlock;
class DecorationTutorialBlock;
class GoodByeTutorialBlock;
class StoryTutorialBlock;
class FreePlayTutorialBlock;
class IdleTutorialBlock;
class NStoreObject;

/// Leads a new player through the first run, a chain of steps of the tutorial framework: Intro, FirstWave, Cooking,
/// GrabCoins, Fix, Decoration, GoodBye, Story, FreePlay, Idle and FinishTutorial. At the scene's start it picks up the
/// chain where the last run left it; while it runs it locks parts of the HUD and the back key. What the rest of the
/// game asks of the first run goes through `FirstRun`, above all its `IsFinished`; the static queries here forward
/// there.
///
/// Each step's block component does the step itself; its end calls the step's `Finish…`, which hands the chain on.
class KNTutorialManager : public Component, public TutorialLead {
public:
    using HideHandEvent = Event<>;
    using TutorialCoinsEvent = Event<>;

    static void Describe(Schema<KNTutorialManager>& s);
    /// Empty when the scene has none.
    static Ref<KNTutorialManager> Instance();

    static inline PerApp<HideHandEvent>& HideTutorialHand = FirstRun::HideTutorialHand;
    static inline PerApp<TutorialCoinsEvent>& TutorialCoins = FirstRun::TutorialCoins;

    static bool isTutorialFinished() { return FirstRun::IsFinished(); }
    static bool IsIdleBlockActive() { return FirstRun::IsIdleBlockActive(); }
    static bool IsFreePlayBlockActive() { return FirstRun::IsFreePlayBlockActive(); }
    static bool IsGuiding() { return FirstRun::IsGuiding(); }
    /// Restaurant 2 is loaded and its kitchen has not been taught, so its customers cannot be served by a tap.
    static bool AwaitsR2KitchenTutorial();
    /// The same for a restaurant that may not be loaded yet, such as one chosen on the map.
    static bool AwaitsR2KitchenTutorial(int restaurant);

    static void CallHideHandEvent() { FirstRun::CallHideHandEvent(); }
    static void CallTutorialCoins() { FirstRun::CallTutorialCoins(); }
    static void CountTutorialPurchase() { FirstRun::CountTutorialPurchase(); }

    void OnStart() override;

    bool R2KitchenTutorial() const { return r2KitchenTutorial.Value(); }

    void ShowMainUI() { SetShown(HudPart::MainUI, true); }
    void ShowCurrencyUI() { SetShown(HudPart::CurrencyBar, true); }
    void ShowPromoteButton() { SetShown(HudPart::PromoteButton, true); }
    void ShowDecorationMenu() { SetShown(HudPart::DecorationMenu, true); }
    void ToggleRatingBar(bool status) { SetShown(HudPart::RatingBar, status); }
    void HideAd() { SetShown(HudPart::AdButton, false); }
    void TooglePromoteButton(bool value);
    void ToggleAllUI(bool value);

    /// Hand the chain on from one block to the next. Each runs whatever the chain's state: a block that is not running
    /// is refused by the framework, and the next one then waits for its turn.
    void FinishIntro();
    void FinishFirstWave();
    void FinishCooking();
    void FinishGrabCoins();
    void FinishFix();
    void FinishDecoration();
    void FinishGoodBye();
    void FinishStory();
    void FinishFreePlay();
    void FinishIdle() override;
    /// The AD button's tap during the tutorial, outside its last block.
    void FreePlayWatchAd();

    bool AwaitsSecondKitchen() const override { return AwaitsR2KitchenTutorial(); }
    void DisableCookingHand() override;
    void AddToCustomerCount() override;
    Event<>* AutocollectAvailable() override;

    /// The block components, for the features that ask after a step. Each is empty once its step is finished.
    Ref<IntroTutorialBlock> Intro() const { return intro; }
    Ref<FirstWaveTutorialBlock> FirstWave() const { return firstWave; }
    Ref<CookingTutorialBlock> Cooking() const { return cooking; }
    Ref<IdleTutorialBlock> Idle() const { return idle; }
    Ref<GrabCoinsTutorialBlock> GrabCoins() const { return grabCoins; }
    Ref<StoryTutorialBlock> Story() const { return story; }
    Ref<FreePlayTutorialBlock> FreePlay() const { return freePlay; }

private:
    /// The order of `UIElements`.
    enum class HudPart { MainUI, CurrencyBar, PromoteButton, DecorationMenu, RatingBar, AdButton };

    /// Empty for a part that the HUD lacks.
    Ref<GameObject> Element(HudPart part) const;
    void SetShown(HudPart part, bool shown);

    void RunIntro();
    void RunFirstWave();
    void RunCooking();
    void RunGrabCoins();
    void RunFix();
    void RunDecoration();
    void RunGoodBye();
    void RunStory();
    void RunFreePlay();
    void RunIdle();

    void ONTriggerIntro();
    void ONTriggerFirstWave();
    void ONTriggerCooking();
    void ONTriggerGrabCoins();
    void ONTriggerFix();
    void ONTriggerDecoration();
    void ONTriggerGoodBye();
    void ONTriggerStory();
    void ONTriggerFreePlay();
    void ONTriggerIdle();
    void ONTriggerFinishTutorial();

    /// Gives the first tables on sale in `tablesStore`.
    void GiveFirstTables() const;
    /// Finishes `key` and starts `next` with its start action.
    void HandOver(TutorialKeys key, TutorialKeys next, void (KNTutorialManager::*onNext)());
    void LoadAllEmployees() const;
    Routine ChangeActivities();
    Routine AskNotificationPermission();

    std::vector<Ref<GameObject>> UIElements;
    Ref<GameObject> checkList;
    Ref<IntroTutorialBlock> intro;
    Ref<FirstWaveTutorialBlock> firstWave;
    Ref<CookingTutorialBlock> cooking;
    Ref<GrabCoinsTutorialBlock> grabCoins;
    Ref<FixTutorialBlock> fix;
    Ref<DecorationTutorialBlock> decoration;
    Ref<GoodByeTutorialBlock> goodBye;
    Ref<StoryTutorialBlock> story;
    Ref<FreePlayTutorialBlock> freePlay;
    Ref<IdleTutorialBlock> idle;
    std::vector<PersistentVariable<int>> tasterSkinsTounlock;
    PersistentVariable<bool> r2KitchenTutorial;
    Ref<NStoreObject> tablesStore;
    bool blockRunning = false;
};
