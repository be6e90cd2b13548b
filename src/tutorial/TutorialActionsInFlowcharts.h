#pragma once

#include "engine/scene/Component.h"

/// What the first run's dialogues call after a line: show a hand, reveal a part of the HUD, throw currency, end a
/// step. Each hook runs whatever state the chain is in, and passes over a block that is gone.
///
///     { "Invoke": "TutorialActionsInFlowcharts.ShowChefTapHand" }
class TutorialActionsInFlowcharts : public Component {
public:
    static void Describe(Schema<TutorialActionsInFlowcharts>& s);

    void EndIntroBlock() const;
    void ThrowParticles() const;
    void ThrowCashParticles() const;
    void ShowCurrencyUI() const;
    void ShowChefTapHand() const;
    void EndFirstWaveBlock() const;
    void ShowCookingTapHand() const;
    void SetCoinsPickup() const;
    void FinishGrabCoins() const;
    void DecorationBlock() const;
    void FinishGoodbyeBlock() const;
    void StartStoryUI() const;
    void ShowStoryTapHand() const;
    void FinishStoryBlock() const;
    void ShowPromoteButton() const;
    void ShowFreePlayHand() const;
    void ShowAdButton() const;
    void SendWaveForIdle() const;
    void ShowIdleTapHand() const;
    void CloseMainMenuIfOpened() const;
    void ShowZozizisTutorialMenuOption() const;
    void FinishFirstStarTutorial() const;
    void StartGrampOutroAnimation() const;
    void StartZoziziIntroAnimation() const;
};
