/*
 * Leads the player through two taps, opening decoration mode and repairing furniture. StartBlock
 * subscribes to the hide report, brings up the decoration menu and shows hand 0 at once.
 * HideTapHand and ShowNextHand then take turns until the index reaches the number of delays and
 * FinishFix is called.
 */
#include "tutorial/blocks/FixTutorialBlock.h"

#include "core/tutorial/FirstRun.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

void FixTutorialBlock::Describe(Schema<FixTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hands", &FixTutorialBlock::hands);
    s.Action("ShowTapHand", &FixTutorialBlock::ShowTapHand);
}

void FixTutorialBlock::StartBlock() {
    ListenWhileRunning(*FirstRun::HideTutorialHand, &FixTutorialBlock::HideTapHand);
    ShowFirsthand();
}

void FixTutorialBlock::FinishBlock() {
    StopListening();
}

void FixTutorialBlock::ShowFirsthand() {
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->ShowDecorationMenu();
    ShowTapHand();
}

void FixTutorialBlock::ShowTapHand() {
    FirstRunSteps::SetHandShown(hands, index, true);
}

void FixTutorialBlock::HideTapHand() {
    // A tap after the last hand, while the step winds up, has nothing left to point at.
    if (index >= static_cast<int>(delays.size())) return;
    FirstRunSteps::SetHandShown(hands, index, false);
    if (index == 0) FirstRunSteps::RecordStep("14_TapHammerIn", 14);
    // Both taps store 14 as their step, since the number is an int; only the event name tells them
    // apart.
    if (index == 1) FirstRunSteps::RecordStep("14.1_TapRepairFurniture", 14);
    ++index;
    StartRoutine(ShowNextHand());
}

Routine FixTutorialBlock::ShowNextHand() {
    co_await EndOfFrame{};
    if (index < static_cast<int>(delays.size())) {
        // This routine starts after the increment, so the first delay is never waited for: after
        // tap 0 the wait is 1.75 seconds, and after tap 1 the index is 2 and the step ends.
        co_await RealSeconds{delays[static_cast<std::size_t>(index)]};
        ShowTapHand();
    } else if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) {
        manager->FinishFix();
    }
}
