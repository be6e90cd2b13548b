#include "tutorial/blocks/StoryTutorialBlock.h"

void StoryTutorialBlock::Describe(Schema<StoryTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void StoryTutorialBlock::StartBlock() {}

void StoryTutorialBlock::FinishBlock() {}
