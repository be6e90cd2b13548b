#include "tutorial/blocks/GoodByeTutorialBlock.h"

#include "engine/base/Log.h"
#include "tutorial/blocks/FirstRunSteps.h"

void GoodByeTutorialBlock::Describe(Schema<GoodByeTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void GoodByeTutorialBlock::StartBlock() {
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart), "InitGoodBye");
}

void GoodByeTutorialBlock::FinishBlock() {
    Log::Debug("{} - FinishGoodByeBlock", Owner().Name());
}
