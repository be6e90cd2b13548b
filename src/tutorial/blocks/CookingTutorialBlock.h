#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Cooking step. The chain starts it and finishes it.
class CookingTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<CookingTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
