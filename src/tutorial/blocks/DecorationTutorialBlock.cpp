#include "tutorial/blocks/DecorationTutorialBlock.h"

#include <array>

#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialManager.h"
#include "save/PersistentVariable.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

struct HandStep {
    std::string_view event;
    int step;
};

/// What hiding each hand records; an empty event records nothing.
constexpr std::array<HandStep, 6> kHandSteps{{
    {"14_TapHammerIn", 14},
    {"15_TapFirstTable", 15},
    {"16_TapTableInMenu", 16},
    {"17_BuyTable", 17},
    {"", 0},
    {"18_TapHammerOut", 18},
}};

const PersistentVariable<int> kTutorialSteps{"Tutorial:tutorial_steps"};
const PersistentVariable<int> kCoins{"Currency:Currency_0_coins"};
constexpr std::string_view kTablesCollection = "TablesGameplay";

}  // namespace

void DecorationTutorialBlock::Describe(Schema<DecorationTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hands", &DecorationTutorialBlock::hands);
    s.Action("StartIndexInZero", &DecorationTutorialBlock::StartIndexInZero);
    s.Action("ShowTappyHand", &DecorationTutorialBlock::ShowTappyHand);
}

void DecorationTutorialBlock::OnAppQuit() {
    kTutorialSteps.SetValue(1);
    if (!TutorialManager::CanFinish(TutorialKeys::Decoration)) return;
    // The step starts again after a relaunch, from the hammer: the player gets the coins for the table back, and the
    // furniture forgets what was bought in the middle of it.
    for (VariableBase* variable : SaveManager::GetListVariables(kTablesCollection)) {
        kCoins.SetValue(0);
        kCoins.SetValue(kRestartCoins);
        variable->SetValueText("");
    }
}

void DecorationTutorialBlock::StartBlock() {
    CallAfter(kFirstHandSeconds, &DecorationTutorialBlock::ShowTappyHand);
    ListenWhileRunning(*FirstRun::HideTutorialHand, &DecorationTutorialBlock::HideTappyHand);
}

void DecorationTutorialBlock::FinishBlock() {
    StopListening();
}

void DecorationTutorialBlock::ShowTappyHand() {
    FirstRunSteps::SetHandShown(hands, index, true);
}

void DecorationTutorialBlock::HideTappyHand() {
    // A tap after the last hand, while the step winds up, has nothing left to point at.
    if (index < 0 || index >= static_cast<int>(delays.size())) return;
    FirstRunSteps::SetHandShown(hands, index, false);
    if (const HandStep& step = kHandSteps[static_cast<std::size_t>(index)]; !step.event.empty()) {
        FirstRunSteps::RecordStep(step.event, step.step);
    }
    ++index;
    StartRoutine(ShowNextHand());
}

Routine DecorationTutorialBlock::ShowNextHand() {
    co_await EndOfFrame{};
    if (index < static_cast<int>(delays.size())) {
        co_await RealSeconds{delays[static_cast<std::size_t>(index)]};
        ShowTappyHand();
    } else if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) {
        manager->FinishDecoration();
    }
}
