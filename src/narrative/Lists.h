#pragma once

// Small operations on the lists of ids and activities that the narrative engine passes around.

#include <algorithm>
#include <vector>

namespace Lists {

template <class List, class Item>
bool Has(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T, class List>
void Append(std::vector<T>& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// Whether it was there.
template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace Lists
