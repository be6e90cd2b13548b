#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "economy/currency/CurrencyType.h"
#include "engine/scene/Routine.h"

/// The first run's opening: Gramps welcomes the player. His dialogue throws coins and cash at the currency bar and ends
/// the step.
class IntroTutorialBlock : public TutorialBlockBase {
public:
    static constexpr double kConversationDelaySeconds = 2;
    static constexpr int kParticles = 10;

    static void Describe(Schema<IntroTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    /// A burst of icons from the block to the currency bar, which adds nothing to the balance.
    void ThrowCurrencyParticles(CurrencyType type);
    // The intro's flowchart calls it, and the first run leaves the HUD as it is.
    void HideAllUI() {}

private:
    Routine StartConversation();
};
