/*
 * Prepares the scene and the save for the taster's story, then alternates between her dialogue and
 * a chain of tap hands. StartBlock runs her intro block; ContinueWithUIMenu opens the main UI and
 * starts the hands. Each reported tap reaches HideTapHand, which hides the current hand, records
 * the step and has ShowNextHand bring up the next after a delay. When the hands run out, or from
 * hand 6 on, the same intro block runs again. The shared `index` says which hand is current.
 */
#include "tutorial/blocks/StoryTutorialBlock.h"

#include <array>

#include "core/tutorial/FirstRun.h"
#include "engine/assets/ContentId.h"
#include "engine/base/Log.h"
#include "engine/flowchart/Flowchart.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "save/PersistentVariable.h"
#include "staff/outfits/OutfitRecords.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

// Taken out when the scene has them.
constexpr int kTutorialDialogueActivity = 1006;
constexpr int kChefArrivalActivity = 1007;
const ContentId kZoziziIntroActivity{"activity", 1009};
const ContentId kChefActivity{"activity", 1101};
const FlowchartBlock kIntroBlock{FirstRunSteps::kTasterFlowchart, "Zozizi_Intro"};
constexpr std::string_view kTasterRecord = "R1_Taster";

const PersistentVariable<int> kCoinsBalance{"Currency:Currency_0_coins"};
const PersistentVariable<int> kCoins{"2524331d-355e-45fb-aea2-fa92f610596f"};
const PersistentVariable<int> kCash{"a6ac0b4b-1c33-41bf-af52-3f38688923f2"};
const PersistentVariable<std::string> kTasterRecordText{"EmployeesGameplay:R1_Taster"};

struct HandStep {
    std::string_view event;
    int step;
};

/// What hiding hands 1 to 5 records.
constexpr std::array<HandStep, 5> kHandSteps{{
    {"21_TapTopMenu", 21},
    {"22_TapEmployeesMenu", 22},
    {"23_TapZozizi", 23},
    {"24_TapSkin", 24},
    {"25_PurchaseSkin", 25},
}};

}  // namespace

void StoryTutorialBlock::Describe(Schema<StoryTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hands", &StoryTutorialBlock::hands);
    s.Action("ShowTapHand", &StoryTutorialBlock::ShowTapHand);
    s.Action("ContinueWithUIMenu", &StoryTutorialBlock::ContinueWithUIMenu);
}

void StoryTutorialBlock::StartBlock() {
    // A balance of 99 becomes 150, while one of exactly 100 is left alone.
    if (kCoinsBalance.Value() < kLeastCoins) kCoinsBalance.SetValue(kStartCoins);
    ListenWhileRunning(*FirstRun::HideTutorialHand, &StoryTutorialBlock::HideTapHand);
    FirstRunSteps::DestroyActivity(kTutorialDialogueActivity);
    FirstRunSteps::DestroyActivity(kChefArrivalActivity);
    FirstRunSteps::LoadActivityIfAbsent(kZoziziIntroActivity);
    DeleteZoziziContent();
    FirstRunSteps::LoadActivityIfAbsent(kChefActivity);
    index = 1;
    const Ref<Flowchart> flowchart = FirstRunSteps::DialogueNamed(FirstRunSteps::kTasterFlowchart);
    // Without her flowchart the activities and the save are already prepared, but no dialogue
    // runs.
    if (!flowchart) return;
    // Set before the block runs, so that the block can already read it.
    flowchart->SetBooleanVariable("hasStoryAvailable", true);
    flowchart->ExecuteBlock(kIntroBlock);
}

void StoryTutorialBlock::FinishBlock() {
    StopListening();
    // A ShowNextHand still waiting out its delay would otherwise show a hand after the step has
    // ended.
    StopAllRoutines();
}

void StoryTutorialBlock::DeleteZoziziContent() {
    Log::Info(" ---- DeleteZoziziContent ---- *****");
    Log::Info("JSONVAR: {}", kTasterRecordText.Value());
    EmployeeData record;
    // An unreadable record has been reported, and is left as it is.
    if (OutfitRecords::Read(OutfitRecords::kCollection, kTasterRecord, record) != OutfitRecords::ReadResult::Read)
        return;
    // A list with fewer than two entries holds no bought outfit beyond the starting item 0, so
    // there is nothing to take back or refund.
    if (record.purchasedItems.size() < 2) return;
    // The refund replaces these values rather than adding to them, so repeating the step cannot
    // pile up money.
    kCoins.SetValue(kRefundCoins);
    kCash.SetValue(kRefundCash);
    record.skinSelected = 0;
    record.purchasedItems = {0};
    OutfitRecords::Write(record);
}

void StoryTutorialBlock::ContinueWithUIMenu() {
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->ShowMainUI();
    StartRoutine(ShowNextHand());
}

void StoryTutorialBlock::ShowTapHand() {
    FirstRunSteps::SetHandShown(hands, index, true);
}

void StoryTutorialBlock::HideTapHand() {
    Log::Info("index: {}, hands: {}", index, hands.size());
    // From here the index no longer advances and no step is recorded: the hand is hidden and the
    // dialogue takes over.
    if (index >= kDialogueHand) {
        Log::Info("NOT ENTER TO FINISH BLOCK");
        FirstRunSteps::SetHandShown(hands, index, false);
        ReturnToDialogue();
        return;
    }
    Log::Info("ENTER TO FINISH BLOCK");
    FirstRunSteps::SetHandShown(hands, index, false);
    // Hands count from 1 and the table from 0, so index 3 records entry 2, "23_TapZozizi" with
    // step 23. The range check keeps index 0 from reading before the table.
    if (index >= 1 && index <= static_cast<int>(kHandSteps.size())) {
        const HandStep& step = kHandSteps[static_cast<std::size_t>(index - 1)];
        FirstRunSteps::RecordStep(step.event, step.step);
    }
    // The tap on the staff entry closes the main menu behind the popup that it opens.
    if (index == 2) {
        if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->ToggleMenu();
    }
    // Advanced before the routine starts, because ShowNextHand reads `index` for both the delay
    // and the hand.
    ++index;
    StartRoutine(ShowNextHand());
}

Routine StoryTutorialBlock::ShowNextHand() {
    co_await EndOfFrame{};
    Log::Info("index: {}, hands: {}", index, hands.size());
    if (index < static_cast<int>(hands.size())) {
        // Indexes past the table use its last delay. Index 2 waits 0.415 seconds; index 9 or more
        // waits 0.5.
        const std::size_t delay = std::min(static_cast<std::size_t>(index), delays.size() - 1);
        co_await RealSeconds{delays[delay]};
        ShowTapHand();
    } else {
        ReturnToDialogue();
    }
}

void StoryTutorialBlock::ReturnToDialogue() {
    // This is the block that StartBlock also runs, so telling the first visit from a return is up
    // to the flowchart.
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTasterFlowchart), kIntroBlock);
}
