#include "staff/characters/KNNInteractionController.h"

#include "core/tutorial/FirstRun.h"
#include "engine/flowchart/Block.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/MarrowSayDialog.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// Dialogues that hold the back key. A tap on another character ends the one before, so the key comes back only when
/// the last of them is over.
PerApp<int> dialoguesHoldingTheKey;

/// It belongs to no component, so the key comes back even if the dialogue removes its character.
Routine LockBackKeyWhileRunning(Ref<MarrowFlowchart> flowchart) {
    ++*dialoguesHoldingTheKey;
    *PopupNavigationController::AllowBackButton = false;
    co_await Until{[&] { return !flowchart || !flowchart->HasExecutingBlocks(); }};
    if (--*dialoguesHoldingTheKey > 0) co_return;
    *PopupNavigationController::AllowBackButton = FirstRun::IsFinished();
}

}  // namespace

void KNNInteractionController::OnPointerClick(const PointerEvent& event) {
    if (FindObjectOfType<MarrowSayDialog>()) return;
    Log::Debug("Tapped {}", Owner().Name());
    Log::Debug("Its flowchart: {}", flowchart ? flowchart->Owner().Name() : std::string("none"));
    const double elapsed = (Time::DeviceNow() - *Block::lastBlockExcecution).TotalSeconds();
    if (flowchart && event.pressed == &Owner() && (elapsed > kTapGuardSeconds || elapsed < 0)) {
        StartDialogue();
    } else if (0 <= elapsed && elapsed < kTapGuardSeconds) {
        pendingInitBlock.Stop();
        pendingInitBlock = StartRoutine(StartDialogueAfter(kTapGuardSeconds - elapsed));
    }
}

void KNNInteractionController::StartDialogue() {
    CheckForPriorityRemove();
    CallFlowChartWithInitBlock();
    if (flowchart && flowchart->HasExecutingBlocks()) StartDetached(LockBackKeyWhileRunning(flowchart));
}

Routine KNNInteractionController::StartDialogueAfter(double seconds) {
    co_await Seconds{seconds};
    StartDialogue();
}

void EmptyCharacterController::Describe(Schema<EmptyCharacterController>& s) {
    s.Extends<NInteractionController>();
    s.Field("destroy", &EmptyCharacterController::destroy);
    s.Field("smVariable", &EmptyCharacterController::smVariable);
}

void EmptyCharacterController::DestroyActivity() {
    if (destroy && (!smVariable.Body() || smVariable.Value())) Owner().Destroy();
}
