/*
 * Starts the goodbye block of the shared tutorial dialogue and leaves the rest to it; finishing
 * only writes a debug line, since this block subscribes to nothing and starts no routine.
 */
#include "tutorial/blocks/GoodByeTutorialBlock.h"

#include "engine/base/Log.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

const FlowchartBlock kGoodByeBlock{FirstRunSteps::kTutorialFlowchart, "InitGoodBye"};

}  // namespace

void GoodByeTutorialBlock::Describe(Schema<GoodByeTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void GoodByeTutorialBlock::StartBlock() {
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart), kGoodByeBlock);
}

void GoodByeTutorialBlock::FinishBlock() {
    Log::Debug("{} - FinishGoodByeBlock", Owner().Name());
}
