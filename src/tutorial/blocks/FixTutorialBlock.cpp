#include "tutorial/blocks/FixTutorialBlock.h"

void FixTutorialBlock::Describe(Schema<FixTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void FixTutorialBlock::StartBlock() {}

void FixTutorialBlock::FinishBlock() {}
