#pragma once

#include <mutex>
#include <vector>

#include "engine/object/AppState.h"
#include "engine/object/Callback.h"

/// The handlers that give each piece of furniture its first skin. Adding and removing may happen on any thread; a
/// handler equals another with the same object and method, and removing one that is not there changes nothing.
class SkinFurnitureHandler {
public:
    void Add(Callback<> handler);
    void Remove(const Callback<>& handler);
    bool HasHandlers() const;
    /// In the order of adding, on the main thread.
    void Raise() const;

private:
    mutable std::mutex guard;
    std::vector<Callback<>> handlers;
};

/// The furniture's decoration controllers subscribe while they are shown; the testers' cheats raise it, as
/// `KNCheats::SkinFurniture`.
inline PerApp<SkinFurnitureHandler> FurnitureSkins;
