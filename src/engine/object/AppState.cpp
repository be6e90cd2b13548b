/*
 * Keeps the app's values in order of creation, with a slot table for finding them by number.
 */
#include "engine/object/AppState.h"

#include <stdexcept>

#include "engine/object/Object.h"

AppStorage::~AppStorage() {
    // A destructor may still reach, or even make, another service.
    while (!values.empty()) {
        // Popped and unlisted before `value` dies at the end of the pass; anything its destructor
        // stores is appended and destroyed next.
        const auto [slot, value] = std::move(values.back());
        values.pop_back();
        slots[slot] = nullptr;
    }
}

std::size_t AppStorage::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void AppStorage::StoreErased(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = value.get();
    values.emplace_back(slot, std::move(value));
}

void AppStorage::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " has been provided");
}
