/*
 * Chooses a character's outfit for a given time: dated events are tried in turn, and the default
 * outfit serves when none applies.
 */
#include "narrative/actors/ActorDressData.h"

void ActorDressData::Describe(Schema<ActorDressData>& s) {
    s.Field("visualConfigNames", &ActorDressData::visualConfigNames);
}

void ActorDressDataEvent::Describe(Schema<ActorDressDataEvent>& s) {
    s.Field("eventName", &ActorDressDataEvent::eventName);
    s.Field("dressData", &ActorDressDataEvent::dressData);
    s.Field("dateModifier", &ActorDressDataEvent::dateModifier);
}

void ActorDressDataCollection::Describe(Schema<ActorDressDataCollection>& s) {
    s.Field("defaultDressData", &ActorDressDataCollection::defaultDressData);
    s.Field("dressDataEvents", &ActorDressDataCollection::dressDataEvents);
}

Ref<ActorDressData> ActorDressDataCollection::GetCurrentEvent(DateTime currentTime) const {
    for (const ActorDressDataEvent& event : dressDataEvents) {
        // List order is priority, so a short event inside a longer one must come first. An event
        // that is on but has no outfit yields an empty reference, not the default.
        if (event.IsAvailable(currentTime)) return event.DressData();
    }
    return defaultDressData;
}
