#pragma once

#include "core/tutorial/TutorialBlockBase.h"

/// Gramps says goodbye and leaves the sushi bar to the player. His dialogue ends the step.
class GoodByeTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<GoodByeTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
