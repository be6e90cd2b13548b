#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Intro step. The chain starts it and finishes it.
class IntroTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<IntroTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
