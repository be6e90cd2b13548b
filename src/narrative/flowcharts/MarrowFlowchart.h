#pragma once

#include "engine/flowchart/Flowchart.h"

class NInteractionControllerBase;

/// The game's flowchart: it knows the activity that it serves, and stops its children with itself.
class MarrowFlowchart : public Flowchart {
public:
    static void Describe(Schema<MarrowFlowchart>& s);
    static constexpr std::string_view kEntryBlock = "Init";
    /// The block of a talk (one that extends `Story/Chat`) that takes its actors off the stage.
    static constexpr std::string_view kLeaveBlock = "Leave";

    /// Runs the entry block, if there is one, of the child named "Flowchart_<id>". Empty when there is no such child.
    Ref<Flowchart> ExecuteFlowchartById(int id);
    void StopAllBlocks() override;
    void CheckContent(ContentCheck& check) override;

    const std::vector<Ref<Flowchart>>& ChildFlowcharts() const { return childFlowcharts; }
    Ref<NInteractionControllerBase> OwnerController() const { return ownerController; }
    void SetInteractionController(Ref<NInteractionControllerBase> owner) { ownerController = owner; }

private:
    std::vector<Ref<Flowchart>> childFlowcharts;
    Ref<NInteractionControllerBase> ownerController;
};
