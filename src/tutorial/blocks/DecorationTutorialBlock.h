#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Decoration step. The chain starts it and finishes it.
class DecorationTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<DecorationTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
