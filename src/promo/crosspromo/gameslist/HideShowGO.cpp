/*
 * Switches objects on and off, through button actions or when a tick sees the back key go down.
 * The linked object is optional: without it the key does nothing.
 */
#include "promo/crosspromo/gameslist/HideShowGO.h"

#include "engine/input/Input.h"

void HideShowGO::Describe(Schema<HideShowGO>& s) {
    s.Field("goToHideOnEscape", &HideShowGO::goToHideOnEscape);
    s.Action("HideSceneObject", &HideShowGO::HideSceneObject);
    s.Action("ShowSceneObject", &HideShowGO::ShowSceneObject);
    s.Action("HideGo", &HideShowGO::HideGo);
    s.Action("ShowGO", &HideShowGO::ShowGO);
}

void HideShowGO::Tick() {
    // The owner has to be active in the hierarchy, so the key is ignored while a parent is hidden.
    if (Service<Input>().KeyDown(Key::Escape) && Owner().ActiveInHierarchy() && goToHideOnEscape) {
        goToHideOnEscape->SetActive(false);
    }
}

void HideShowGO::HideSceneObject(Ref<GameObject> go) {
    if (go) go->SetActive(false);
}

void HideShowGO::ShowSceneObject(Ref<GameObject> go) {
    if (go) go->SetActive(true);
}

void HideShowGO::HideGo() {
    if (goToHideOnEscape) goToHideOnEscape->SetActive(false);
}

void HideShowGO::ShowGO() {
    if (goToHideOnEscape) goToHideOnEscape->SetActive(true);
}
