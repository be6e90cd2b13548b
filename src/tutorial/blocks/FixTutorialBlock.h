#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "engine/scene/Routine.h"

/// The first run's Fix step: the player opens decoration mode with the hammer and repairs the broken table. Each hand
/// goes when the tap that it points at is reported, and the next follows after its delay.
class FixTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<FixTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    void ShowFirsthand();
    void ShowTapHand();
    void HideTapHand();

    int Index() const { return index; }

private:
    Routine ShowNextHand();

    std::vector<Ref<GameObject>> hands;
    int index = 0;
    std::vector<float> delays{0, 1.75f};
};
