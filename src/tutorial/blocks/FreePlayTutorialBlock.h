#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's FreePlay step. The chain starts it and finishes it.
class FreePlayTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<FreePlayTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
