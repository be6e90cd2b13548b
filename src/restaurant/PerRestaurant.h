#pragma once

#include "engine/base/Log.h"
#include "narrative/scenes/NSceneManager.h"

/// The loaded restaurant's entry of a list that has one for each, in the order of their ids. A missing entry is a
/// fault, and gives none.
template <class T>
Ref<T> OfCurrentRestaurant(const std::vector<Ref<T>>& entries) {
    const int id = NSceneManager::LastLoadedSceneId();
    if (1 <= id && id <= std::ssize(entries)) return entries[id - 1];
    Log::Fault("restaurant {} has no {}", id, TypeOf<T>().name);
    return nullptr;
}
