#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "engine/scene/Routine.h"

/// The first run's Story step: Zozizi, the taster, walks in and joins the staff, and the player is led through the main
/// menu to the staff popup to buy her an outfit. Her dialogue shows the menu and ends the step.
class StoryTutorialBlock : public TutorialBlockBase {
public:
    /// Fewer coins than this at the start are made up to `kStartCoins`, enough for her outfit.
    static constexpr int kLeastCoins = 100;
    static constexpr int kStartCoins = 150;
    /// What a repeated step gives back for an outfit bought the first time.
    static constexpr int kRefundCoins = 180;
    static constexpr int kRefundCash = 10;
    /// From this hand on, a reported tap hands control back to her dialogue.
    static constexpr int kDialogueHand = 6;

    static void Describe(Schema<StoryTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    /// Takes back an outfit bought in an earlier try of the step, with the money to buy it again.
    void DeleteZoziziContent();
    void ContinueWithUIMenu();
    void ShowTapHand();
    void HideTapHand();

    int Index() const { return index; }

private:
    Routine ShowNextHand();
    void ReturnToDialogue();

    std::vector<Ref<GameObject>> hands;
    int index = 1;
    std::vector<float> delays{0.1f, 0.2f, 0.415f, 0.415f, 0.415f, 0.2f, 0.2f, 0.2f, 0.5f};
};
