#include "narrative/scenes/WaitActivityWindow.h"

#include "engine/flowchart/Flowchart.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"

void WaitActivityWindow::Tick() {
    using Wait = NSceneController::RuntimeData::OverwrittenWaitActivity;
    const Ref<NActivityData> wait = Wait::ActivityData();
    const Ref<NActivityController> activity = GetComponent<NActivityController>();
    if (!wait || !activity || activity->Id() != wait->id) return;
    if (Wait::LeftWaitTime().Ticks() > 0 || Flowchart::AnyExecuting()) return;
    // Writing the ended record again has the wait worked out anew, and its window has passed.
    Wait::EndOverwrite();
    if (!Wait::ActivityData()) NSceneManager::ReloadCurrentScene();
}
