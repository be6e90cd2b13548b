#pragma once

#include "engine/App.h"
#include "engine/base/Random.h"

namespace ListExtensionMethods {

/// Throws `std::out_of_range` for an index outside the list.
template <class List>
void Swap(List& list, int itemA, int itemB) {
    std::swap(list.at(itemA), list.at(itemB));
}

/// Leaves the first `keep` items where they are.
template <class List>
void Shuffle(List& list, int keep = 0) {
    for (int left = static_cast<int>(list.size()); left > keep + 1; --left) {
        Swap(list, Chance().Range(keep, left), left - 1);
    }
}

}  // namespace ListExtensionMethods
