/*
 * Deals elements from a shuffled copy of a source list and builds a new order once the current one
 * is used up. An index marks the next element of the order, and the last element handed out is
 * remembered across shuffles. With the flag set, that memory keeps a new order from opening with
 * the element that closed the previous one.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/App.h"
#include "engine/base/Random.h"

/// A shuffle bag: hands out every element once in a random order, then shuffles again.
template <class T>
class ShuffledCollection {
public:
    ShuffledCollection(std::vector<T> elements, bool preventShuffleStartsWithLastElement)
        : ShuffledCollection(std::make_shared<std::vector<T>>(std::move(elements)),
                             preventShuffleStartsWithLastElement) {}
    /// Shares the list with the caller, whose changes show from the next order on.
    ShuffledCollection(std::shared_ptr<const std::vector<T>> elements, bool preventShuffleStartsWithLastElement)
        : elements(std::move(elements)), preventShuffleStartsWithLastElement(preventShuffleStartsWithLastElement) {
        Shuffle();
    }

    /// Throws `std::out_of_range` when there are no elements.
    T GetNextElement() {
        // The refill waits for the next request, so after the last element LeftElements() is 0
        // until then.
        if (currentShuffleListIndex == order.size()) Shuffle();
        lastReturnedElement = order.at(currentShuffleListIndex);
        ++currentShuffleListIndex;
        return *lastReturnedElement;
    }

    int LeftElements() const { return static_cast<int>(order.size() - currentShuffleListIndex); }
    const std::vector<T>& List() const { return order; }

private:
    void Shuffle() {
        // Drawing removes elements from this copy; the source list, which may be shared, stays
        // whole.
        std::vector<T> pool = *elements;
        order.clear();
        currentShuffleListIndex = 0;
        while (!pool.empty()) {
            // Only the opening draw can repeat the last returned element, so the later ones are
            // unrestricted.
            const std::size_t drawn = order.empty() ? DrawFirst(pool) : Chance().Index(pool.size());
            order.push_back(std::move(pool[drawn]));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
    }

    std::size_t DrawFirst(const std::vector<T>& pool) const {
        // Before the first request the optional is empty and equals no element, so the first order
        // is drawn freely.
        const auto last = std::find(pool.begin(), pool.end(), lastReturnedElement);
        // A single element has to repeat, as leaving it out would leave nothing to draw from.
        const bool avoidLast = preventShuffleStartsWithLastElement && last != pool.end() && pool.size() > 1;
        if (!avoidLast) return Chance().Index(pool.size());
        // Draws from one place fewer and steps over the last element. With 4 in the pool and the
        // last one at 2, draws 0 and 1 stay, and 2 becomes 3.
        const std::size_t drawn = Chance().Index(pool.size() - 1);
        return drawn < static_cast<std::size_t>(last - pool.begin()) ? drawn : drawn + 1;
    }

    std::shared_ptr<const std::vector<T>> elements;
    std::size_t currentShuffleListIndex = 0;
    std::optional<T> lastReturnedElement;
    bool preventShuffleStartsWithLastElement;
    std::vector<T> order;
};
