#include "meta/hud/widgets/ToggleInDecor.h"

#include "restaurant/TransitionObject.h"

void ToggleInDecor::OnStart() {
    // Hidden by the toggle, it must hear the next one to come back.
    ListenWhileAlive(*TransitionObject::OnDecorToggled, &ToggleInDecor::ToggleObject);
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
