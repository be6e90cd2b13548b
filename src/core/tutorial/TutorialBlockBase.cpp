/*
 * Ties a scene component to its saved tutorial step. OnCreate subscribes to the block's two
 * events, and the handlers pass them on to the component's own wired events. BasicTutorialBlock
 * adds to those handlers the showing and hiding of its objects, and lets a button finish the step.
 */
#include "core/tutorial/TutorialBlockBase.h"

#include "core/tutorial/TutorialManager.h"
#include "engine/widgets/Button.h"

void TutorialBlockBase::Describe(Schema<TutorialBlockBase>& s) {
    s.Field("key", &TutorialBlockBase::key).Required();
    s.Field("onTrigger", &TutorialBlockBase::onTrigger);
    s.Field("onFinish", &TutorialBlockBase::onFinish);
}

void TutorialBlockBase::OnCreate() {
    if (Block().Finished()) return Owner().Destroy();
    // The call through this pointer is still virtual, so a derived step's override runs.
    Block().onTrigger.Add(this, &TutorialBlockBase::OnTrigger);
    Block().onFinish.Add(this, &TutorialBlockBase::OnFinish);
}

TutorialBlock& TutorialBlockBase::Block() const {
    return TutorialManager::Block(key);
}

void BasicTutorialBlock::Describe(Schema<BasicTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("okButton", &BasicTutorialBlock::okButton);
    s.Field("objectsToShow", &BasicTutorialBlock::objectsToShow);
    s.Action("OnOkButtonPress", &BasicTutorialBlock::OnOkButtonPress);
}

void BasicTutorialBlock::OnCreate() {
    TutorialBlockBase::OnCreate();
    // The base may just have destroyed the owner because the step was finished, and then the
    // button must not be wired.
    if (IsAlive() && okButton) okButton->onClick.Add(this, &BasicTutorialBlock::OnOkButtonPress);
}

void BasicTutorialBlock::OnTrigger() {
    TutorialBlockBase::OnTrigger();
    ShowObjects(true);
}

void BasicTutorialBlock::OnFinish() {
    TutorialBlockBase::OnFinish();
    ShowObjects(false);
}

void BasicTutorialBlock::OnOkButtonPress() {
    // Not forced, so a press does nothing unless the step is running.
    Block().Finish();
}

void BasicTutorialBlock::ShowObjects(bool show) {
    for (const Ref<GameObject>& object : objectsToShow) {
        if (object) object->SetActive(show);
    }
}
