#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

/// What all event channels share: the listeners, in the order of registering.
class GameEventChannel : public Asset {
public:
    /// A listener registered twice is called twice.
    void RegisterListener(Ref<Component> listener) { listeners.push_back(listener); }
    void UnregisterListener(Ref<Component> listener);

protected:
    /// Walks the live list from last to first, so a listener may unregister itself as it is called.
    void ForEachListener(const std::function<void(Component&)>& visit) const;
    void LogListeners() const;

private:
    std::vector<Ref<Component>> listeners;
};

/// A channel through which scene objects talk without knowing each other.
class GameEvent : public GameEventChannel {
public:
    static void Describe(Schema<GameEvent>& s);

    void Send();
    void ShowListeners();
};

/// Runs its response whenever its event is sent, for as long as it is shown.
class GameEventListener : public Component {
public:
    static void Describe(Schema<GameEventListener>& s);

    void OnShown() override;
    void OnHidden() override;
    virtual void OnEventSend() { response.Raise(); }

    Ref<GameEvent> event;
    WiredEvent<> response;
};

template <class T>
class CustomGameEventListener;

/// A channel that carries one value.
template <class T>
class CustomGameEvent : public GameEventChannel {
public:
    static void Describe(Schema<CustomGameEvent>& s) { s.Action("Send", &CustomGameEvent::Send); }

    void Send(T input) {
        ForEachListener([&](Component& each) { dynamic_cast<CustomGameEventListener<T>&>(each).OnSendEvent(input); });
    }
    void ShowListeners() { LogListeners(); }
};

template <class T>
class CustomGameEventListener : public Component {
public:
    virtual Ref<CustomGameEvent<T>> CustomEvent() const = 0;
    virtual const WiredEvent<T>& CustomResponse() const = 0;
    virtual void OnSendEvent(T input) { CustomResponse().Raise(input); }

    void OnShown() override {
        if (const auto channel = CustomEvent()) channel->RegisterListener(this);
    }
    void OnHidden() override {
        if (const auto channel = CustomEvent()) channel->UnregisterListener(this);
    }
};

/// Hears a channel of whole numbers, such as which of a row of things it concerns, while it is shown.
class IntGameEventListener : public CustomGameEventListener<int> {
public:
    static void Describe(Schema<IntGameEventListener>& s);

    Ref<CustomGameEvent<int>> CustomEvent() const override { return event; }
    const WiredEvent<int>& CustomResponse() const override { return response; }

private:
    Ref<CustomGameEvent<int>> event;
    WiredEvent<int> response;
};
