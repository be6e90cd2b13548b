/*
 * Waits two real seconds once the step starts, then runs the InitIntro block of the tutorial
 * flowchart, which carries the rest of the step. The particle burst is there for that dialogue to
 * call.
 */
#include "tutorial/blocks/IntroTutorialBlock.h"

#include "economy/currency/CurrencyController.h"
#include "engine/base/Log.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

const FlowchartBlock kIntroBlock{FirstRunSteps::kTutorialFlowchart, "InitIntro"};

}  // namespace

void IntroTutorialBlock::Describe(Schema<IntroTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Action("HideAllUI", &IntroTutorialBlock::HideAllUI);
}

void IntroTutorialBlock::StartBlock() {
    StartRoutine(StartConversation());
}

void IntroTutorialBlock::FinishBlock() {
    Log::Debug("{} - FinishIntroBlock", Owner().Name());
}

Routine IntroTutorialBlock::StartConversation() {
    // The flowchart is looked up after the wait, so it need not exist yet when the step starts.
    co_await RealSeconds{kConversationDelaySeconds};
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart), kIntroBlock);
}

void IntroTutorialBlock::ThrowCurrencyParticles(CurrencyType type) {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    // A missing HUD and a HUD without its currency bar both end in the fault below, and no
    // particles fly.
    const Ref<CurrencyController> currency = hud ? hud->Currency() : nullptr;
    if (!currency) return Log::Fault("{}: there is no currency bar to throw money at", Owner().Name());
    currency->AddCurrency(type, 0, kParticles, Owner().Position(), "Foreground");
}
