#include "tutorial/blocks/FirstWaveTutorialBlock.h"

void FirstWaveTutorialBlock::Describe(Schema<FirstWaveTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void FirstWaveTutorialBlock::StartBlock() {}

void FirstWaveTutorialBlock::FinishBlock() {}
