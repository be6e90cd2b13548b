/*
 * Registers four steps that add no fields or actions to those of the base block. The finish and
 * task steps write a log line when they start and when they end; the reward and second decoration
 * steps rely on the base alone.
 */
#include "tutorial/blocks/QuietTutorialBlocks.h"

#include "engine/base/Log.h"

void FinishTutorialBlock::Describe(Schema<FinishTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void FinishTutorialBlock::StartBlock() {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void FinishTutorialBlock::FinishBlock() {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void TaskTutorialBlock::Describe(Schema<TaskTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void TaskTutorialBlock::StartBlock() {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void TaskTutorialBlock::FinishBlock() {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

void RewardTutorialBlock::Describe(Schema<RewardTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void SecondDecorationTutorialBlock::Describe(Schema<SecondDecorationTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}
