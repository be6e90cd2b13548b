#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "core/tutorial/TutorialLead.h"

class Button;
class LocalizedText;

/// The first run's FreePlay step: Zozizi has the player fill the promote bar, then offers a free extra wave from the AD
/// button, whose tap ends the step.
class FreePlayTutorialBlock : public TutorialBlockBase, public FreePlayStep {
public:
    /// The taster's free-play talk that asks for promoting, and the one that follows a bar filled in the tutorial.
    static constexpr int kPromoteTalk = 2;
    static constexpr int kAdTalk = 3;

    static void Describe(Schema<FreePlayTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    void RunZozizisFlowchart();
    void ShowPromote();
    void ShowTapHand();
    void HideTapHand();
    void ShowAd();
    /// The promote bar filled: her talk goes on.
    void ThrowLAdDialog() override;
    void ExecuteFourthDialog();
    /// The free wave of the AD button.
    void CallNewWave();

    int Index() const { return index; }

private:
    std::vector<Ref<GameObject>> hands;
    int index = 0;
    Ref<Button> adButton;
    /// The AD button's label goes by its key, which it writes again whenever it is shown.
    Ref<LocalizedText> adText;
};
