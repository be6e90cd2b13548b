#pragma once

#include "engine/input/Pointer.h"

class Collider;
class MarrowFlowchart;
class NActivityController;
class NActivityData;

/// Takes the taps on an activity, and knows its flowchart.
class NInteractionControllerBase : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<NInteractionControllerBase>& s);

    /// An override calls this first.
    void OnCreate() override;
    /// Binds the activity's flowchart. The activity controller calls it when it is created.
    virtual void Init();
    void OnPointerClick(const PointerEvent& event) override;

    Ref<NActivityController> ActivityController();
    /// Empty on an object that is no activity's.
    Ref<NActivityData> ActivityData();
    Ref<Collider> InteractionCollider() const { return interactionCollider; }
    Ref<MarrowFlowchart> Flowchart() const { return flowchart; }
    /// Empty but for a character activity.
    std::string FlowchartIdentifier();

    /// Switches the collider, and so the taps, on or off.
    void SetInteractionState(bool on);
    /// Ends the priority of an activity that keeps it until it is tapped.
    void CheckForPriorityRemove();

    WiredEvent<> onPointerDown;

protected:
    Ref<NActivityController> activityController;
    Ref<Collider> interactionCollider;
    Ref<MarrowFlowchart> flowchart;
};

/// Starts the activity's dialogue when it is tapped. The restaurant's tappable characters derive from it.
class NInteractionController : public NInteractionControllerBase {
public:
    /// A tap this soon after any block started starts no dialogue.
    static constexpr double kTapGuardSeconds = 0.4;

    static void Describe(Schema<NInteractionController>& s);

    void OnPointerClick(const PointerEvent& event) override;

    void CallFlowChartWithInitBlock();
    /// "(Clone)" is left out of the name, so a block can be named after an object.
    void CallFlowChartWithStartingBlockName(std::string_view block);
    /// Ends the dialogue that ran last, and makes this one the last.
    void CleanFlowtaleFlowchartBlocksAndSayDialogues();

private:
    void ReportTap();
};
