#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's GoodBye step. The chain starts it and finishes it.
class GoodByeTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<GoodByeTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
