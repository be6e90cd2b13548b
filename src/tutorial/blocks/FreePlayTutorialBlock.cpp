/*
 * Runs the taster's free-play talks and offers an extra wave of customers. StartBlock subscribes
 * to the hide report, loads two activities and starts the promote talk. From then on the block is
 * driven from outside: actions show the hands or start the ad talk, ShowAd brings up the button,
 * and CallNewWave sends the wave. Hiding a hand only advances the index; the next one waits for
 * ShowTapHand.
 */
#include "tutorial/blocks/FreePlayTutorialBlock.h"

#include "core/tutorial/FirstRun.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

// Activities that the content may leave out: the free play goes on without them.
constexpr int kPromoteActivity = 1011;
constexpr int kFreePlayActivity = 1016;
// One block serves both talks; RunZozizisFlowchart and ExecuteFourthDialog choose between them by
// first setting the dialogue's "index" to 2 or 3.
constexpr std::string_view kTalkBlock = "Init";
const ContentName kFreeCaption{"string", "Button_Free"};

}  // namespace

void FreePlayTutorialBlock::Describe(Schema<FreePlayTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hands", &FreePlayTutorialBlock::hands);
    s.Field("adButton", &FreePlayTutorialBlock::adButton);
    s.Field("adText", &FreePlayTutorialBlock::adText);
    s.Action("ShowTapHand", &FreePlayTutorialBlock::ShowTapHand);
    s.Action("ExecuteFourthDialog", &FreePlayTutorialBlock::ExecuteFourthDialog);
}

void FreePlayTutorialBlock::StartBlock() {
    ListenWhileRunning(*FirstRun::HideTutorialHand, &FreePlayTutorialBlock::HideTapHand);
    FirstRunSteps::LoadActivityIfAbsent(kPromoteActivity);
    FirstRunSteps::LoadActivityIfAbsent(kFreePlayActivity);
    RunZozizisFlowchart();
}

void FreePlayTutorialBlock::FinishBlock() {
    StopListening();
}

void FreePlayTutorialBlock::RunZozizisFlowchart() {
    const Ref<Flowchart> flowchart = FirstRunSteps::TasterChildFlowchart();
    if (!flowchart) return;
    flowchart->SetBooleanVariable("hasStoryAvailable", true);
    // This "index" is a variable of the dialogue, separate from the member index that counts the
    // hands.
    flowchart->SetIntegerVariable("index", kPromoteTalk);
    flowchart->ExecuteBlock(kTalkBlock);
}

void FreePlayTutorialBlock::ShowPromote() {
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->ShowPromoteButton();
}

void FreePlayTutorialBlock::ShowTapHand() {
    FirstRunSteps::SetHandShown(hands, index, true);
}

void FreePlayTutorialBlock::HideTapHand() {
    if (index >= static_cast<int>(hands.size())) return;
    FirstRunSteps::SetHandShown(hands, index, false);
    ++index;
}

void FreePlayTutorialBlock::ShowAd() {
    if (!adButton) return Log::Fault("{}: there is no AD button to show", Owner().Name());
    adButton->Owner().SetActive(true);
    if (adText) adText->SetKey(kFreeCaption.ToString());
}

void FreePlayTutorialBlock::ThrowLAdDialog() {
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->TooglePromoteButton(false);
    // The talk variable is not set here, so the block runs with the value that the dialogue
    // already holds.
    FirstRunSteps::Execute(FirstRunSteps::TasterChildFlowchart(), kTalkBlock);
}

void FreePlayTutorialBlock::ExecuteFourthDialog() {
    const Ref<Flowchart> flowchart = FirstRunSteps::TasterChildFlowchart();
    if (!flowchart) return;
    flowchart->SetIntegerVariable("index", kAdTalk);
    flowchart->ExecuteBlock(kTalkBlock);
}

void FreePlayTutorialBlock::CallNewWave() {
    // The hand goes first, so it is hidden and the index advanced even when there is no customer
    // manager to send a wave.
    HideTapHand();
    const Ref<CustomerManager> customers = KNGameManager::CustomerManager();
    if (!customers) return Log::Fault("{}: there is no dining room to send the free wave to", Owner().Name());
    customers->StartRoutine(customers->SpawnCustomerWave());
}
