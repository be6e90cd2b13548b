/*
 * Starts the first wave of customers and waits for the player to enter the kitchen. StartBlock
 * runs the opening dialogue, raises the started event, subscribes to OnGoToKitchen and spawns the
 * wave. ShowChefTapHand, an action, shows the hand; entering the kitchen calls HideChefTapHand,
 * which records the step and asks the manager to finish it.
 */
#include "tutorial/blocks/FirstWaveTutorialBlock.h"

#include "engine/base/Log.h"
#include "engine/flowchart/Flowchart.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

const FlowchartBlock kStartBlock{FirstRunSteps::kTutorialFlowchart, "InitFirstWave"};
constexpr int kEnterKitchenStep = 4;

}  // namespace

void FirstWaveTutorialBlock::Describe(Schema<FirstWaveTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hand", &FirstWaveTutorialBlock::hand);
    s.Action("ShowChefTapHand", &FirstWaveTutorialBlock::ShowChefTapHand);
}

void FirstWaveTutorialBlock::StartBlock() {
    flowchart = FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart);
    if (flowchart) {
        flowchart->ExecuteBlock(kStartBlock);
    } else {
        Log::Error("{} - THERE IS NO A FLOWCHART", Owner().Name());
    }
    OnBlockStarted->Raise();
    // Dropping the earlier subscription first keeps a repeated start from adding a second one,
    // which would record the kitchen step twice.
    StopListeningToKitchen();
    if (const Ref<KNGameManager> game = KNGameManager::Instance())
        game->OnGoToKitchen.Add(this, &FirstWaveTutorialBlock::HideChefTapHand);
    // The routine is started on the customer manager, so it belongs to that object and not to this
    // block.
    if (const Ref<CustomerManager> customers = KNGameManager::CustomerManager())
        customers->StartRoutine(customers->SpawnCustomerWave());
}

void FirstWaveTutorialBlock::FinishBlock() {
    OnBlockFinished->Raise();
}

void FirstWaveTutorialBlock::ShowChefTapHand() {
    if (hand) hand->SetActive(true);
    OnReadyToCook->Raise();
}

void FirstWaveTutorialBlock::HideChefTapHand() {
    FirstRunSteps::RecordStep("4_EnterKitchen", kEnterKitchenStep);
    if (hand) hand->SetActive(false);
    // Unsubscribing before FinishFirstWave keeps later kitchen visits from recording step 4 again.
    StopListeningToKitchen();
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->FinishFirstWave();
}

void FirstWaveTutorialBlock::StopListeningToKitchen() {
    if (const Ref<KNGameManager> game = KNGameManager::Instance())
        game->OnGoToKitchen.Remove(this, &FirstWaveTutorialBlock::HideChefTapHand);
}
