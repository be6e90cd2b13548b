/*
 * Keeps a locked list of callbacks and calls a copy of it in order, so adding, removing and
 * raising can overlap.
 */
#include "staff/furniture/FurnitureSkins.h"

#include <algorithm>

#include "engine/base/Log.h"

void SkinFurnitureHandler::Add(Callback<> handler) {
    const std::scoped_lock lock(guard);
    handlers.push_back(std::move(handler));
}

void SkinFurnitureHandler::Remove(const Callback<>& handler) {
    const std::scoped_lock lock(guard);
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                   [&](const Callback<>& held) { return held.CallsSameAs(handler); });
    // A reverse iterator's base lies one past its element. With A, B, A held, removing A finds
    // index 2, and stepping on before base() gives index 2 again, so the newest A goes.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

bool SkinFurnitureHandler::HasHandlers() const {
    const std::scoped_lock lock(guard);
    return std::ranges::any_of(handlers, [](const Callback<>& held) { return static_cast<bool>(held); });
}

void SkinFurnitureHandler::Raise() const {
    // Handlers run outside the lock, as one that adds or removes would lock the same mutex twice.
    // One removed meanwhile is still called.
    std::vector<Callback<>> snapshot;
    {
        const std::scoped_lock lock(guard);
        snapshot = handlers;
    }
    for (const Callback<>& handler : snapshot) {
        if (handler) RunGuarded("furniture skin handler", [&] { handler(); });
    }
}
