#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Fix step. The chain starts it and finishes it.
class FixTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<FixTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
