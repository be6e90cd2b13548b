/*
 * Counts down while canShow is set and, at zero, asks ToggleReminder to show the hand, then starts
 * the count anew. A try that finds no free seat or no customer left to call is thus repeated after
 * another full wait. While canShow is off, the count stands still and keeps its value.
 */
#include "restaurant/promote/PromoteReminder.h"

#include "core/hub/SceneManagers.h"
#include "engine/Time.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/seats/CustomersPathManager.h"

void PromoteReminder::Describe(Schema<PromoteReminder>& s) {
    s.Field("tapHand", &PromoteReminder::tapHand).Required();
    s.Field("waitSecondsBeforeShowing", &PromoteReminder::waitSecondsBeforeShowing);
    s.Field("canShow", &PromoteReminder::canShow);
    s.Action("ToggleReminder", &PromoteReminder::ToggleReminder);
    s.Action("ResetTimer", &PromoteReminder::ResetTimer);
}

void PromoteReminder::Tick() {
    if (!canShow) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    ToggleReminder(true);
    ResetTimer();
}

void PromoteReminder::ToggleReminder(bool status) {
    if (!status) return tapHand->SetActive(false);
    const Ref<Promote> promote = GetComponent<Promote>();
    // Without a Promote beside it the cap is not checked, but a free seat is still needed.
    if (promote && promote->CustomersCalled() >= promote->MaxClientsToBring()) return;
    const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>();
    if (customers && customers->PathManager()->GetAvailableSeatPathIdx() != -1) tapHand->SetActive(true);
}
