#pragma once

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

/// What the rest of the game asks of the first-run tutorial, and the parts of the HUD that it locks and unlocks.
class KNTutorialManager : public Component {
public:
    using HideHandEvent = Event<>;
    using TutorialCoinsEvent = Event<>;

    static void Describe(Schema<KNTutorialManager>& s);
    /// Empty when the scene has none.
    static Ref<KNTutorialManager> Instance();

    static inline PerApp<HideHandEvent> HideTutorialHand;
    /// Has the money on the tables collect itself.
    static inline PerApp<TutorialCoinsEvent> TutorialCoins;

    static bool isTutorialFinished();
    /// The last block is running, in which the player takes an order in the dining room.
    static bool IsIdleBlockActive();
    /// The tutorial is unfinished and not yet in its last block, so the game still plays by the tutorial's rules.
    static bool IsGuiding() { return !isTutorialFinished() && !IsIdleBlockActive(); }
    /// Restaurant 2 is loaded and its kitchen has not been taught, so its customers cannot be served by a tap.
    static bool AwaitsR2KitchenTutorial();

    /// Features call this after every tap that a hand may have pointed at.
    static void CallHideHandEvent();
    static void CallTutorialCoins();

    void OnStart() override;

    bool R2KitchenTutorial() const { return r2KitchenTutorial.Value(); }
    void SetR2KitchenTutorial(bool done) const { r2KitchenTutorial.SetValue(done); }

    void ShowMainUI() { SetShown(HudPart::MainUI, true); }
    void ShowCurrencyUI() { SetShown(HudPart::CurrencyBar, true); }
    void ShowPromoteButton() { SetShown(HudPart::PromoteButton, true); }
    void ShowDecorationMenu() { SetShown(HudPart::DecorationMenu, true); }
    void ToggleRatingBar(bool status) { SetShown(HudPart::RatingBar, status); }
    void HideAd() { SetShown(HudPart::AdButton, false); }
    void TooglePromoteButton(bool value);
    void ToggleAllUI(bool value);

    /// Hand the chain on from one block to the next.
    void FinishIntro();
    void FinishFirstWave();
    void FinishCooking();
    void FinishGrabCoins();
    void FinishFix();
    void FinishDecoration();
    void FinishGoodBye();
    void FinishStory();
    void FinishFreePlay();
    void FinishIdle();
    /// The AD button's tap during the tutorial, outside its last block.
    void FreePlayWatchAd();

private:
    /// The order of `UIElements`.
    enum class HudPart { MainUI, CurrencyBar, PromoteButton, DecorationMenu, RatingBar, AdButton };

    /// Empty for a part that the HUD lacks.
    Ref<GameObject> Element(HudPart part) const;
    void SetShown(HudPart part, bool shown);

    std::vector<Ref<GameObject>> UIElements;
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
    PersistentVariable<bool> r2KitchenTutorial;
};
