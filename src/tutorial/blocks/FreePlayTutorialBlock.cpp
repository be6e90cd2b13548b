#include "tutorial/blocks/FreePlayTutorialBlock.h"

void FreePlayTutorialBlock::Describe(Schema<FreePlayTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void FreePlayTutorialBlock::StartBlock() {}

void FreePlayTutorialBlock::FinishBlock() {}
