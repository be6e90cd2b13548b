#pragma once

#include "engine/assets/Asset.h"
#include "narrative/calendar/NDateModifier.h"

/// An outfit: the names of the visual configurations that make it up.
class ActorDressData final : public Asset {
public:
    static void Describe(Schema<ActorDressData>& s);

    const std::vector<std::string>& VisualConfigNames() const { return visualConfigNames; }

private:
    std::vector<std::string> visualConfigNames;
};

/// The outfit for some days of the calendar.
class ActorDressDataEvent {
public:
    static void Describe(Schema<ActorDressDataEvent>& s);

    Ref<ActorDressData> DressData() const { return dressData; }
    bool IsAvailable(DateTime currentTime) const { return dateModifier.TimeInRange(currentTime); }

private:
    std::string eventName;
    Ref<ActorDressData> dressData;
    NDateModifier dateModifier;
};

/// What a character wears through the year.
class ActorDressDataCollection final : public Asset {
public:
    static void Describe(Schema<ActorDressDataCollection>& s);

    const std::vector<ActorDressDataEvent>& DressDataEvents() const { return dressDataEvents; }
    /// The outfit of the first event that is on, else the default one.
    Ref<ActorDressData> GetCurrentEvent(DateTime currentTime) const;

private:
    Ref<ActorDressData> defaultDressData;
    std::vector<ActorDressDataEvent> dressDataEvents;
};
