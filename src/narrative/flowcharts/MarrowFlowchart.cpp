#include "narrative/flowcharts/MarrowFlowchart.h"

#include <set>

#include "dialogue/stage/MarrowActorSay.h"
#include "engine/assets/ContentCheck.h"
#include "engine/flowchart/Ways.h"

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

void MarrowFlowchart::CheckContent(ContentCheck& check) {
    // An actor stays on the stage until "Leave" sends it off, and while it stands there the characters behind it take
    // no taps: so every way through a talk that has an actor speak must call it, from its entry and from each block
    // that only code starts. A way that says nothing, such as a step's talk asked for again, owes nothing.
    const Block* leave = FindBlock(kLeaveBlock);
    if (!leave) return;
    const auto stages = [](const Command& command) { return dynamic_cast<const MarrowActorSay*>(&command) != nullptr; };
    std::set<const Block*> started;
    for (const std::unique_ptr<Block>& block : Blocks()) {
        for (const std::unique_ptr<Command>& command : block->Commands()) {
            std::vector<Ref<Block>> connected;
            command->GetConnectedBlocks(connected);
            for (const Ref<Block>& target : connected) started.insert(target.Get());
        }
    }
    for (const std::unique_ptr<Block>& block : Blocks()) {
        const bool entry = block->BlockName() == kEntryBlock;
        if (block.get() == leave || (started.contains(block.get()) && !entry)) continue;
        if (const Object* end = WayThatMisses(*block, *leave, stages))
            check.Problem(*end, fmt::format("a way through \"{}\" ends here without calling \"{}\"", block->BlockName(),
                                            kLeaveBlock));
    }
}
