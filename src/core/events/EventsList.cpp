/*
 * Raises one of a list of wired events by its index. The two derived classes pass their calls on
 * to the same method, and differ in the action name they offer to data.
 */
#include "core/events/EventsList.h"

void EventsList::Describe(Schema<EventsList>& s) {
    s.Field("events", &EventsList::events);
    s.Action("InvokeEvent", &EventsList::InvokeEvent);
}

void EventsList::InvokeEvent(int index) {
    // `std::ssize` is signed, so the comparison is between signed numbers; with 3 events, -1 and 3
    // are both ignored.
    if (index >= 0 && index < std::ssize(events)) events[index].Raise();
}

void StagekitEventSummoner::Describe(Schema<StagekitEventSummoner>& s) {
    s.Extends<EventsList>();
    s.Action("RaiseEventWithIndex", &StagekitEventSummoner::RaiseEventWithIndex);
}

void StagekitEventInvoker::Describe(Schema<StagekitEventInvoker>& s) {
    s.Extends<EventsList>();
    s.Action("RaiseEvent", &StagekitEventInvoker::RaiseEvent);
}
