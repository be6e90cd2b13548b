#include "tutorial/blocks/IdleTutorialBlock.h"

void IdleTutorialBlock::Describe(Schema<IdleTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void IdleTutorialBlock::StartBlock() {}

void IdleTutorialBlock::FinishBlock() {}
