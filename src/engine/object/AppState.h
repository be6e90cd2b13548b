#pragma once

// State that would otherwise be static. It belongs to the running app, so that a test can quit and relaunch in one
// process, and it outlives scene loads.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Owns the app's services and `PerApp` values, and destroys them newest first. One exists at a time.
class AppStorage {
public:
    AppStorage() = default;
    ~AppStorage();
    AppStorage(const AppStorage&) = delete;
    AppStorage& operator=(const AppStorage&) = delete;

    static std::size_t NewSlot();
    static void* Find(std::size_t slot) { return slot < slots.size() ? slots[slot] : nullptr; }

    template <class T>
    static T& Store(std::size_t slot, std::shared_ptr<T> value) {
        T& stored = *value;
        StoreErased(slot, std::move(value));
        return stored;
    }

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    static void StoreErased(std::size_t slot, std::shared_ptr<void> value);

    static inline std::vector<void*> slots;
    static inline std::vector<std::pair<std::size_t, std::shared_ptr<void>>> values;
};

/// The app's one `T` if it has been made or provided, else null.
template <class T>
T* FindService() {
    return static_cast<T*>(AppStorage::Find(AppStorage::SlotOf<T>()));
}

/// The app's one `T`. One with a default constructor is made on first use; any other must have been provided.
/// It cannot be reached from its own constructor.
template <class T>
T& Service() {
    if (T* service = FindService<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return AppStorage::Store(AppStorage::SlotOf<T>(), std::make_shared<T>());
    } else {
        AppStorage::ThrowMissing(typeid(T));
    }
}

/// Makes the app's `Concrete`, which `Service` then gives under both types.
template <class Interface, class Concrete = Interface, class... Args>
Concrete& Provide(Args&&... args) {
    auto service = std::make_shared<Concrete>(std::forward<Args>(args)...);
    AppStorage::Store<Interface>(AppStorage::SlotOf<Interface>(), service);
    return AppStorage::Store(AppStorage::SlotOf<Concrete>(), std::move(service));
}

/// A static variable that starts afresh with each launch.
///
///     static inline PerApp<Event<>> OnOrdersDone;  // OnOrdersDone->Raise();
///     static inline PerApp<int> maxOrders{6};      // *maxOrders = 7;
template <class T>
class PerApp {
public:
    PerApp() = default;
    explicit PerApp(T initial) : initial(std::make_shared<const T>(std::move(initial))) {
        make = [](const T* value) { return std::make_shared<T>(*value); };
    }
    PerApp(const PerApp&) = delete;
    PerApp& operator=(const PerApp&) = delete;

    T& operator*() const {
        if (void* value = AppStorage::Find(slot)) return *static_cast<T*>(value);
        return AppStorage::Store(slot, make ? make(initial.get()) : std::make_shared<T>());
    }
    T* operator->() const { return &**this; }

private:
    std::size_t slot = AppStorage::NewSlot();
    std::shared_ptr<const T> initial;
    std::shared_ptr<T> (*make)(const T*) = nullptr;
};
