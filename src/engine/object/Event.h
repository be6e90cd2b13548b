#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Callback.h"

/// A list of handlers, called in the order of adding.
///
/// `Raise` calls a snapshot, so handlers may change the list or destroy the event. Duplicates are allowed, hidden
/// owners are reached, destroyed owners are dropped, and a handler that throws is a fault that does not stop the rest.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) { Edit().push_back(std::move(handler)); }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the last handler that calls the same thing, if there is one.
    void Remove(const Handler& handler) {
        std::vector<Handler>& list = Edit();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& h) { return h.CallsSameAs(handler); });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Handler(owner, method));
    }

    /// Removes every handler of `owner`, lambdas too.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.IsOwnedBy(owner); });
    }

    void Clear() { handlers.reset(); }
    bool HasHandlers() const {
        return handlers && std::ranges::any_of(*handlers, [](const Handler& h) { return static_cast<bool>(h); });
    }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler) RunGuarded("event handler", [&] { handler.function(args...); });
        }
    }

private:
    /// The list is copied only when a `Raise` is reading it.
    std::vector<Handler>& Edit() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Handler>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Handler>>(*handlers);
        }
        std::erase_if(*handlers, [](const Handler& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};
