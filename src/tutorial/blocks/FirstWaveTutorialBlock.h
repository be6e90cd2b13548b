#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's FirstWave step. The chain starts it and finishes it.
class FirstWaveTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<FirstWaveTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
