#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/object/MemberPointer.h"
#include "engine/object/Ref.h"

/// Something to call later. One that names an owner does nothing once the owner is destroyed, and so does an empty one.
///
///     Callback<bool> done{this, &Shop::OnVideoEnded};
///     Callback<bool> done{this, [this](bool watched) { ... }};
///     Callback<> done = [] { ... };  // captures nothing that can die
template <class... Args>
class Callback {
public:
    Callback() = default;
    // An empty callback, as the default one: it holds no function.
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function callable) {
        if constexpr (std::is_pointer_v<Function>) method = MemberPointer(callable);
        function = std::move(callable);
    }

    /// The method takes all of the arguments, or none.
    template <class Owner, class Method, class Class>
    Callback(Owner* owner, Method Class::*member) : method(member) {
        SetOwner(owner);
        Class* target = owner;
        function = [target, member]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<Method Class::*, Class*, Args...>) {
                (target->*member)(std::forward<Args>(args)...);
            } else {
                (target->*member)();
            }
        };
    }

    template <class Owner, std::invocable<Args...> Function>
    Callback(Owner* owner, Function callable) : Callback(std::move(callable)) {
        SetOwner(owner);
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function callable) : Callback(&*owner, std::move(callable)) {}

    explicit operator bool() const { return function && (ownerId.slot == 0 || ownerId.IsAlive()); }

    /// The callee may replace or clear this callback.
    void operator()(Args... args) const {
        if (*this) std::function<void(Args...)>{function}(std::forward<Args>(args)...);
    }

    template <class Owner>
    bool IsOwnedBy(const Owner* owner) const {
        return ownerAddress == AddressOf(owner);
    }

    /// Whether both call the same method of the same object, or the same function. Lambdas equal nothing.
    bool CallsSameAs(const Callback& other) const {
        return method != MemberPointer() && method == other.method && ownerAddress == other.ownerAddress &&
               ownerId == other.ownerId;
    }

private:
    template <class...>
    friend class Event;

    template <class Owner>
    static const void* AddressOf(const Owner* owner) {
        if constexpr (std::derived_from<Owner, Object>) {
            return static_cast<const Object*>(owner);
        } else {
            return owner;
        }
    }

    // An owner that is no `Object`, such as a service, is not watched: it must outlive the callback.
    template <class Owner>
    void SetOwner(Owner* owner) {
        ownerAddress = AddressOf(owner);
        if constexpr (std::derived_from<Owner, Object>) ownerId = owner->GetObjectId();
    }

    std::function<void(Args...)> function;
    MemberPointer method;
    const void* ownerAddress = nullptr;
    ObjectId ownerId;
};
