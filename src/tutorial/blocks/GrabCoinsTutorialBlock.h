#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's GrabCoins step. The chain starts it and finishes it.
class GrabCoinsTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<GrabCoinsTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
