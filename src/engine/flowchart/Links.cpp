/*
 * Fills a link from JSON and resolves it on demand. A link holds its flowchart and a name, not the
 * block or variable itself, so each lookup searches the flowchart again.
 */
#include "engine/flowchart/Links.h"

#include "engine/base/Strings.h"
#include "engine/flowchart/FlowchartFile.h"

void FlowchartLink::ReadBlock(const Json& json, Reader& reader) {
    flowchart = FlowchartBeingRead(json, reader);
    name = json.AsString();
    if (!FindBlock()) reader.Expected(json, "the name of a block of this flowchart");
}

void FlowchartLink::ReadVariable(const Json& json, Reader& reader, TypeTest kind) {
    flowchart = FlowchartBeingRead(json, reader);
    name = Strings::TrimStart(json.AsString(), "$");
    const Variable* variable = FindVariable();
    // Leaves before the kind test, which dereferences the variable.
    if (!variable) return reader.Expected(json, "a variable of this flowchart");
    if (!kind.Matches(*variable)) reader.Expected(json, "a variable of kind " + TypeName(*kind.type));
}

void FlowchartLink::CopyFrom(const FlowchartLink& original, const Remap& remap) {
    Codec<Ref<Flowchart>>::Copy(original.flowchart, flowchart, remap);
    // The name is copied as it stands; `remap` bears only on the flowchart in which it is looked
    // up.
    name = original.name;
}

Block* FlowchartLink::FindBlock() const {
    return flowchart ? flowchart->FindBlock(name) : nullptr;
}

Variable* FlowchartLink::FindVariable() const {
    return flowchart ? flowchart->GetVariable(name) : nullptr;
}
