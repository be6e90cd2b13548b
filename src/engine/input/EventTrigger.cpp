/*
 * Lists the trigger's six pointer events in its schema under their member names, by which data can
 * wire them.
 */
#include "engine/input/EventTrigger.h"

void EventTrigger::Describe(Schema<EventTrigger>& s) {
    s.Field("onPointerDown", &EventTrigger::onPointerDown);
    s.Field("onPointerUp", &EventTrigger::onPointerUp);
    s.Field("onPointerClick", &EventTrigger::onPointerClick);
    s.Field("onBeginDrag", &EventTrigger::onBeginDrag);
    s.Field("onDrag", &EventTrigger::onDrag);
    s.Field("onEndDrag", &EventTrigger::onEndDrag);
}
