/*
 * Holds the helpers that the tutorial blocks call to play dialogues, switch hands, record steps
 * and load or remove activities. They keep no state of their own: dialogues and scenes are looked
 * up afresh on each call. An absent target ends in an empty reference, false or no action, so a
 * lookup can be passed straight to Execute.
 */
#include "tutorial/blocks/FirstRunSteps.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "services/analytics/KNAnalytics.h"

namespace FirstRunSteps {

Ref<Flowchart> DialogueNamed(std::string_view key) {
    const Ref<MarrowFlowchart> flowchart = NarrativeAssets::GetActiveFlowchart(key);
    if (!flowchart) Log::Fault("the first run's dialogue {} is missing", key);
    return flowchart;
}

Ref<Flowchart> TasterChildFlowchart() {
    const Ref<Flowchart> main = DialogueNamed(kTasterFlowchart);
    // DialogueNamed has already logged this case, so no second fault is written.
    if (!main) return nullptr;
    const Ref<Flowchart> child =
        main->Owner().ChildCount() > 0 ? main->Owner().Child(0)->GetComponent<Flowchart>() : nullptr;
    if (!child) Log::Fault("{} has no dialogue on its first child, for the free play", kTasterFlowchart.ToString());
    return child;
}

void Execute(const Ref<Flowchart>& flowchart, std::string_view block) {
    if (flowchart) flowchart->ExecuteBlock(block);
}

bool SetHandShown(const std::vector<Ref<GameObject>>& hands, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(hands.size())) return false;
    const Ref<GameObject>& hand = hands[static_cast<std::size_t>(index)];
    if (!hand) return false;
    hand->SetActive(shown);
    // True means that a hand was there to switch, whatever its state before; RegisterPickedCoins
    // advances its index only on true.
    return true;
}

void RecordStep(std::string_view event, int step) {
    KNAnalytics::Send(event);
    // The number is stored negated, so step 6 is kept as -6, and the next recorded step overwrites
    // it.
    Prefs().SetInt("FTUE", -step);
}

bool LoadActivityIfAbsent(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!scene) return false;
    // An activity already generated counts as success, so repeated calls do not load it twice.
    if (scene->GetGeneratedActivityControllerById(activityId)) return true;
    if (!NActivityDatabase::GetActivityById(activityId)) {
        Log::Warning("the first run asks for activity {}, which the content lacks", activityId);
        return false;
    }
    scene->LoadAcitivitiesWithoutTransition({activityId});
    return true;
}

void DestroyActivity(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!scene) return;
    if (const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(activityId)) {
        activity->Owner().Destroy();
    }
}

}  // namespace FirstRunSteps
