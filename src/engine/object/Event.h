#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Callback.h"

class Subscription;

/// Tells a holder of a handler whether the event that it was added to still exists. A copy of an event is another
/// event, with an anchor of its own.
class EventAnchor {
public:
    EventAnchor() = default;
    EventAnchor(const EventAnchor& /*other*/) noexcept {}
    // An assigned event keeps the anchor that its handlers' holders watch.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, from itself or from another
    EventAnchor& operator=(const EventAnchor& /*other*/) noexcept { return *this; }

    std::weak_ptr<const void> Watch() {
        if (!alive) alive = std::make_shared<char>();
        return alive;
    }

private:
    std::shared_ptr<const void> alive;
};

/// A list of handlers, called in the order of adding.
///
/// `Raise` calls a snapshot, so handlers may change the list or destroy the event. Duplicates are allowed, hidden
/// owners are reached, destroyed owners are dropped, and a handler that throws is a fault that does not stop the rest.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) { Edit().push_back({std::move(handler)}); }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the last handler that calls the same thing, if there is one.
    void Remove(const Handler& handler) {
        std::vector<Entry>& list = Edit();
        const auto last =
            std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return entry.handler.CallsSameAs(handler); });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Handler(owner, method));
    }

    /// Removes every handler of `owner`, lambdas too.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.handler.IsOwnedBy(owner); });
    }

    void Clear() { handlers.reset(); }
    bool HasHandlers() const {
        return handlers && std::ranges::any_of(*handlers, [](const Entry& e) { return static_cast<bool>(e.handler); });
    }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.handler) RunGuarded("event handler", [&] { entry.handler.function(args...); });
        }
    }

private:
    friend class Subscription;

    struct Entry {
        Handler handler;
        /// The `Subscription` that added it, if one did.
        const Subscription* by = nullptr;
    };

    /// The list is copied only when a `Raise` is reading it.
    std::vector<Entry>& Edit() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Entry>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Entry>>(*handlers);
        }
        std::erase_if(*handlers, [](const Entry& entry) { return !entry.handler; });
        return *handlers;
    }

    std::shared_ptr<std::vector<Entry>> handlers;
    EventAnchor anchor;
};

/// One handler that its holder puts on an event and takes off again, as often as it likes. It takes off only what it
/// put on, and once the event is gone it touches it no more, so the event may die first.
class Subscription {
public:
    template <class... Args>
    Subscription(Event<Args...>& event, Callback<Args...> handler) : eventAlive(event.anchor.Watch()) {
        Event<Args...>* const target = &event;
        put = [this, target, handler = std::move(handler)] { target->Edit().push_back({handler, this}); };
        take = [this, target] {
            std::erase_if(target->Edit(), [this](const auto& entry) { return entry.by == this; });
        };
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { TakeOff(); }

    /// Does nothing when it is on already, or when the event is gone.
    void PutOn() {
        if (on || EventIsGone()) return;
        on = true;
        put();
    }
    void TakeOff() {
        if (!std::exchange(on, false) || EventIsGone()) return;
        take();
    }
    bool EventIsGone() const { return eventAlive.expired(); }

private:
    std::weak_ptr<const void> eventAlive;
    std::function<void()> put;
    std::function<void()> take;
    bool on = false;
};
