#pragma once

#include "tutorial/framework/TutorialBlockBase.h"

/// The first run's Idle step. The chain starts it and finishes it.
class IdleTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<IdleTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};
