/*
 * Changes the view when the wipe's first clip ends, and switches the wipe's own object off after
 * the second.
 */
#include "restaurant/TransitionObject.h"

#include "core/tutorial/FirstRun.h"
#include "staff/decoration/TradingManagerUI.h"
#include "ui/hud/HudRequests.h"

void TransitionObject::Describe(Schema<TransitionObject>& s) {
    s.Field("objectsToToggle", &TransitionObject::objectsToToggle);
    s.Action("OnEnterEnd", &TransitionObject::OnEnterEnd);
    s.Action("OnExitEnd", &TransitionObject::OnExitEnd);
}

void TransitionObject::OnEnterEnd() {
    TradingManagerUI::CallChangeToEditorViewEvent();
    HudRequests::CallParameter("Exit");
    // During the first run the view and the HUD still change, but no object is toggled and
    // `OnDecorToggled` stays silent.
    if (!FirstRun::IsFinished()) return;
    for (const Ref<GameObject>& object : objectsToToggle) object->SetActive(!object->ActiveSelf());
    OnDecorToggled->Raise();
}

void TransitionObject::OnExitEnd() {
    Owner().SetActive(false);
}
