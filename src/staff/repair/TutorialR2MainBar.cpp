/*
 * Switches the lesson's hands and mask on and off for callers that reach it through the cached
 * Instance.
 */
#include "staff/repair/TutorialR2MainBar.h"

void TutorialR2MainBar::Describe(Schema<TutorialR2MainBar>& s) {
    s.Field("hands", &TutorialR2MainBar::hands).Required();
    s.Field("mask", &TutorialR2MainBar::mask).Required();
    s.Field("mainBarVariable", &TutorialR2MainBar::mainBarVariable);
}

Ref<TutorialR2MainBar> TutorialR2MainBar::Instance() {
    // An empty result is not kept, so the search, inactive objects included, runs again on the
    // next call.
    if (!*instance) *instance = FindObjectOfType<TutorialR2MainBar>(Include::Inactive);
    return *instance;
}

void TutorialR2MainBar::SetHandActiveStatus(int index, bool status) {
    if (index < 0 || index >= std::ssize(hands) || !hands[index]) return;
    hands[index]->SetActive(status);
}

void TutorialR2MainBar::SetMaskStatus(bool status) {
    mask->SetActive(status);
}

void TutorialR2MainBar::RepairRefused() {
    SetMaskStatus(false);
    SetHandActiveStatus(2, false);
    SetHandActiveStatus(1, true);
    // Raised last, so listeners find the hands and mask already changed.
    OnRepairRefused.Raise();
}
