#pragma once

#include "engine/scene/Component.h"

/// Wired events that a clip or a button runs by number. A number outside the list does nothing.
class EventsList : public Component {
public:
    static void Describe(Schema<EventsList>& s);

    void InvokeEvent(int index);

private:
    std::vector<WiredEvent<>> events;
};

class StagekitEventSummoner : public EventsList {
public:
    static void Describe(Schema<StagekitEventSummoner>& s);

    void RaiseEventWithIndex(int index) { InvokeEvent(index); }
};

class StagekitEventInvoker : public EventsList {
public:
    static void Describe(Schema<StagekitEventInvoker>& s);

    void RaiseEvent(int index) { InvokeEvent(index); }
};

/// A wired event with typed arguments. Data can pass on only one, so more travel together as a tuple.
template <class First, class... Rest>
using StagekitEventT = WiredEvent<std::conditional_t<sizeof...(Rest) == 0, First, std::tuple<First, Rest...>>>;
