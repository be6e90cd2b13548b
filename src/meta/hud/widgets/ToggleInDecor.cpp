#include "meta/hud/widgets/ToggleInDecor.h"

#include "restaurant/TransitionObject.h"

void ToggleInDecor::OnStart() {
    TransitionObject::OnDecorToggled->Add(this, &ToggleInDecor::ToggleObject);
}

void ToggleInDecor::OnDestroyed() {
    TransitionObject::OnDecorToggled->Remove(this, &ToggleInDecor::ToggleObject);
}

void ToggleInDecor::ToggleObject() {
    if (Owner().ActiveSelf()) {
        Owner().SetActive(false);
        wasActive = true;
    } else if (wasActive) {
        Owner().SetActive(true);
        wasActive = false;
    }
}
