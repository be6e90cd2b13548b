#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Story step. The chain starts it and finishes it.
class StoryTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<StoryTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
