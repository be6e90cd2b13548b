#pragma once

#include "core/tutorial/FirstRunCues.h"
#include "core/tutorial/TutorialBlockBase.h"

class Flowchart;

/// The first run's FirstWave step: the first guests sit down, Gramps points at the chef, and a tap on him opens the
/// kitchen, which ends the step.
class FirstWaveTutorialBlock : public TutorialBlockBase {
public:
    using FirstWaveTutorial = Event<>;

    static void Describe(Schema<FirstWaveTutorialBlock>& s);

    /// The chef listens to these: his timer starts afresh, he shows that the kitchen is ready, and he stops taking
    /// taps.
    static inline PerApp<FirstWaveTutorial>& OnBlockStarted = FirstRunCues::FirstWaveStarted;
    static inline PerApp<FirstWaveTutorial>& OnReadyToCook = FirstRunCues::FirstWaveReadyToCook;
    static inline PerApp<FirstWaveTutorial>& OnBlockFinished = FirstRunCues::FirstWaveFinished;

    void StartBlock();
    void FinishBlock();
    /// The dialogue's cue, once the guests sit.
    void ShowChefTapHand();
    /// The player has gone into the kitchen.
    void HideChefTapHand();

private:
    void StopListeningToKitchen();

    Ref<GameObject> hand;
    Ref<Flowchart> flowchart;
};
