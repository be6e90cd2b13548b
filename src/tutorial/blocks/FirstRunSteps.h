#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/ContentName.h"
#include "engine/object/Ref.h"
#include "narrative/flowcharts/FlowchartBlock.h"

class Flowchart;
class GameObject;

/// What the first run's steps share: the dialogues that drive them, their hands, the activities that they bring in and
/// the steps that they report.
namespace FirstRunSteps {

/// Gramps' dialogue of the first run, which the Intro, GrabCoins and GoodBye steps play.
inline const ContentName kTutorialFlowchart{"flowchart", "1006_Tutorial"};
/// Zozizi's dialogue, the taster's, shared by her introduction and her activity on the staff.
inline const ContentName kTasterFlowchart{"flowchart", "1104_Employee_Taster_Flowchart"};

/// The live copy of a dialogue, made on first use. Empty, with a fault, when the content lacks it.
Ref<Flowchart> DialogueNamed(std::string_view key);
/// The dialogue on the first child of the taster's, which plays her free-play talks. Empty, with a fault, when absent.
Ref<Flowchart> TasterChildFlowchart();
/// Runs a block of a dialogue; a missing dialogue has been reported already and is passed over.
void Execute(const Ref<Flowchart>& flowchart, std::string_view block);

/// Shows or hides the hand at `index`. An index past the end is a late or extra call and does nothing.
bool SetHandShown(const std::vector<Ref<GameObject>>& hands, int index, bool shown);

/// The analytics event of a tutorial step, and its number in the preference "FTUE", kept until it is reported.
void RecordStep(std::string_view event, int step);

/// Brings an activity of the current scene in without a transition, unless it is there already. False, with a warning
/// for an id that the content lacks, when the scene or the activity is missing.
bool LoadActivityIfAbsent(int activityId);
/// Takes out the activity of the current scene with that id, when there is one.
void DestroyActivity(int activityId);

}  // namespace FirstRunSteps
