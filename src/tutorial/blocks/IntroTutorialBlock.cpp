#include "tutorial/blocks/IntroTutorialBlock.h"

void IntroTutorialBlock::Describe(Schema<IntroTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void IntroTutorialBlock::StartBlock() {}

void IntroTutorialBlock::FinishBlock() {}
