#pragma once

#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "support/PlayTest.h"

/// An empty scene with the shipped dialogs, and a flowchart of menus.
class DialoguePlay : public PlayTest {
protected:
    void SetUp() override {
        UseFixture("dialogue");
        Launch("Talk");
        chart = NarrativeAssets::GetActiveFlowchart("TestMenus");
    }

    static constexpr std::string_view kCoins = "Currency:Currency_0_coins";

    Ref<MarrowFlowchart> chart;
};
