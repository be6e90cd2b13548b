#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "engine/scene/Routine.h"

/// The first run's Decoration step: in decoration mode the player taps the first table, picks a new one in the popup,
/// buys it, closes the popup and leaves the mode. A step resumed after a relaunch starts at the hammer instead.
class DecorationTutorialBlock : public TutorialBlockBase {
public:
    static constexpr double kFirstHandSeconds = 4.5;
    /// The coins that a step cut short by quitting starts again with.
    static constexpr int kRestartCoins = 150;

    static void Describe(Schema<DecorationTutorialBlock>& s);

    void OnAppQuit() override;

    void StartIndexInZero() { index = 0; }
    void StartBlock();
    void FinishBlock();
    void ShowTappyHand();
    void HideTappyHand();

    int Index() const { return index; }

private:
    Routine ShowNextHand();

    std::vector<Ref<GameObject>> hands;
    int index = 1;
    std::vector<float> delays{1, 1.75f, 0.4f, 0.1f, 0.1f, 0.4f};
};
