/*
 * Turns taps on an activity into dialogue. Init must have bound the flowchart before a tap can
 * start anything; OnCreate fetches the collider that switches taps on and off. The base class
 * answers a tap by raising an event, while NInteractionController reports it, filters it and then
 * runs a block of the flowchart. Each start first ends the dialogue that ran before.
 */
#include "narrative/activities/NInteractionController.h"

#include "engine/base/Strings.h"
#include "engine/flowchart/Block.h"
#include "engine/input/Collider.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "services/analytics/KNAnalytics.h"

void NInteractionControllerBase::Describe(Schema<NInteractionControllerBase>& s) {
    s.Field("activityController", &NInteractionControllerBase::activityController);
    s.Field("onPointerDown", &NInteractionControllerBase::onPointerDown);
    s.Action("SetInteractionState", &NInteractionControllerBase::SetInteractionState);
}

void NInteractionControllerBase::OnCreate() {
    interactionCollider = GetComponent<Collider>();
}

void NInteractionControllerBase::Init() {
    const std::string key = FlowchartIdentifier();
    // Without a flowchart id the flowchart stays empty, which is normal for activities that are
    // not character activities.
    if (key.empty()) return;
    flowchart = NarrativeAssets::GetActiveFlowchart(key);
    // The link goes both ways: the flowchart also learns which controller drives it.
    if (flowchart) flowchart->SetInteractionController(this);
}

void NInteractionControllerBase::OnPointerClick(const PointerEvent&) {
    CheckForPriorityRemove();
    onPointerDown.Raise();
}

Ref<NActivityController> NInteractionControllerBase::ActivityController() {
    // A controller wired in the content takes precedence; otherwise the one on this object is
    // looked up and remembered.
    if (!activityController) activityController = GetComponent<NActivityController>();
    return activityController;
}

Ref<NActivityData> NInteractionControllerBase::ActivityData() {
    // The call fills the field, so the field can be used directly after it.
    return ActivityController() ? activityController->Data() : nullptr;
}

std::string NInteractionControllerBase::FlowchartIdentifier() {
    const auto activity = ActivityData().As<NCharacterActivityData>();
    return activity ? activity->flowchartId : std::string();
}

void NInteractionControllerBase::SetInteractionState(bool on) {
    if (interactionCollider) interactionCollider->SetEnabled(on);
}

void NInteractionControllerBase::CheckForPriorityRemove() {
    const Ref<NActivityData> activity = ActivityData();
    // Activities with any other trigger keep their priority when tapped.
    if (activity && activity->exclusions.priorityRemoveTrigger == ActivityPriorityRemoveTrigger::Interaction) {
        activity->exclusions.SetAppearDateRecentlyChanged(false);
    }
}

void NInteractionController::Describe(Schema<NInteractionController>& s) {
    s.Extends<NInteractionControllerBase>();
    s.Action("CallFlowChartWithInitBlock", &NInteractionController::CallFlowChartWithInitBlock);
    s.Action("CallFlowChartWithStartingBlockName", &NInteractionController::CallFlowChartWithStartingBlockName);
}

void NInteractionController::OnPointerClick(const PointerEvent& event) {
    // Comes before the checks, so taps that start no dialogue are reported too.
    ReportTap();
    // The press must have landed on this very object, not on another whose click arrives here.
    if (!flowchart || event.pressed != &Owner()) return;
    // The stamp is the device's time, and lies in the future once its clock has been set back.
    const double secondsSinceBlock = (Time::DeviceNow() - *Block::lastBlockExcecution).TotalSeconds();
    // With the guard at 0.4 seconds, a tap 0.3 seconds after a block is dropped and one at 0.5
    // passes. A clock set back by a minute gives about -60; without the lower bound, taps would be
    // ignored until the clock caught up.
    if (0 <= secondsSinceBlock && secondsSinceBlock <= kTapGuardSeconds) return;
    CheckForPriorityRemove();
    CallFlowChartWithInitBlock();
}

void NInteractionController::ReportTap() {
    const Ref<NActivityController> activity = ActivityController();
    if (!activity) return;
    KNAnalytics::Send("ActivityInteraction", {{"Name", activity->Owner().Name()},
                                              {"ActivityID", activity->Id()},
                                              {"Scene", activity->Id() / NActivityData::kIdsPerScene}});
}

void NInteractionController::CallFlowChartWithInitBlock() {
    CallFlowChartWithStartingBlockName(MarrowFlowchart::kEntryBlock);
}

void NInteractionController::CallFlowChartWithStartingBlockName(std::string_view block) {
    // Checked again because content can call this as an action, without the checks made for a tap.
    if (!flowchart) return Log::Error("{} Activity -> Character Flowchart NULL", Owner().Name());
    CleanFlowtaleFlowchartBlocksAndSayDialogues();
    // Runs after the cleaning, which would otherwise come too late to clear the way for the new
    // block. "Door(Clone)" runs the block "Door".
    flowchart->ExecuteBlock(Strings::Replace(block, "(Clone)", ""));
}

void NInteractionController::CleanFlowtaleFlowchartBlocksAndSayDialogues() {
    // The stop must precede AssignLastFlowchart, which replaces the flowchart that counts as the
    // last.
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    NarrativeAssets::ResetAllActiveSayDialogs();
    NarrativeAssets::AssignLastFlowchart(flowchart);
}
