#pragma once

#include "engine/assets/ContentId.h"

/// A block that code runs by name in the flowchart that `flowchart` names. The content check looks both up, as the
/// "flowchart block" "1006_Tutorial:InitIntro"; declare it at namespace scope, with a literal.
///
///     const FlowchartBlock kIntro{FirstRunSteps::kTutorialFlowchart, "InitIntro"};
class FlowchartBlock {
public:
    static constexpr std::string_view kNameKind = "flowchart block";
    static constexpr char kSeparator = ':';

    FlowchartBlock(const ContentName& flowchart, std::string_view block,
                   std::source_location where = std::source_location::current())
        : block(block) {
        ComposeContentName(kNameKind, flowchart.ToString() + kSeparator + std::string(block), where);
    }

    operator std::string_view() const { return block; }

private:
    std::string_view block;
};
