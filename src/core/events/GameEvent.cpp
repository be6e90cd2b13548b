/*
 * Keeps a channel's listeners and calls them when an event is sent. A listener joins its channel
 * when shown and leaves when hidden, so hidden ones aren't called. Sending and logging share one
 * walk over the list, which tolerates listeners that leave during it.
 */
#include "core/events/GameEvent.h"

void GameEventChannel::UnregisterListener(Ref<Component> listener) {
    // Removes one registration, the earliest; a listener registered twice needs two calls to be
    // gone.
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

void GameEventChannel::ForEachListener(const std::function<void(Component&)>& visit) const {
    // Testing before the decrement lets the unsigned index stop at 0: a size of 3 visits 2, 1, 0.
    for (std::size_t i = listeners.size(); i-- > 0;) {
        // A call may have shortened the list by more than one, so the index is checked again.
        // Empty references are skipped.
        if (i < listeners.size() && listeners[i]) visit(*listeners[i]);
    }
}

void GameEventChannel::LogListeners() const {
    ForEachListener([this](Component& listener) {
        Log::Debug("<color=magenta>[{}]</color><color=cyan>[{}]</color>", AssetName(), listener.Owner().Name());
    });
}

void GameEvent::Describe(Schema<GameEvent>& s) {
    s.Action("Send", &GameEvent::Send);
    s.Action("ShowListeners", &GameEvent::ShowListeners);
}

void GameEvent::Send() {
    // The cast is to a reference, so a registered component that isn't a GameEventListener throws
    // `std::bad_cast`.
    ForEachListener([](Component& listener) { dynamic_cast<GameEventListener&>(listener).OnEventSend(); });
}

void GameEvent::ShowListeners() {
    Log::Debug("<color=magenta>###########################################</color>");
    LogListeners();
}

void GameEventListener::Describe(Schema<GameEventListener>& s) {
    s.Field("Event", &GameEventListener::event);
    s.Field("Response", &GameEventListener::response);
}

void GameEventListener::OnShown() {
    // A listener with no channel set is allowed, and simply hears nothing.
    if (event) event->RegisterListener(this);
}

void GameEventListener::OnHidden() {
    if (event) event->UnregisterListener(this);
}

void IntGameEventListener::Describe(Schema<IntGameEventListener>& s) {
    s.Field("CustomEvent", &IntGameEventListener::event);
    s.Field("CustomResponse", &IntGameEventListener::response);
}
