#include "narrative/flowcharts/MarrowFlowchart.h"

void MarrowFlowchart::Describe(Schema<MarrowFlowchart>& s) {
    s.Extends<Flowchart>();
    s.Field("ChildFlowcharts", &MarrowFlowchart::childFlowcharts);
}

Ref<Flowchart> MarrowFlowchart::ExecuteFlowchartById(int id) {
    const std::string name = fmt::format("Flowchart_{}", id);
    for (const Ref<Flowchart>& child : childFlowcharts) {
        if (!child || child->GetName() != name) continue;
        if (child->HasBlock(kEntryBlock)) child->ExecuteBlock(kEntryBlock);
        return child;
    }
    return nullptr;
}

void MarrowFlowchart::StopAllBlocks() {
    Flowchart::StopAllBlocks();
    for (const Ref<Flowchart>& child : childFlowcharts) {
        if (child && child != this) child->StopAllBlocks();
    }
}
