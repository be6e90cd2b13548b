#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/object/Object.h"

[[noreturn]] void ThrowBadRef(const std::type_info& pointerType, bool wasSet);

/// A weak reference to an object, or to one of its interfaces. `T` may be only declared where the field is.
///
/// It tests false as soon as its object is destroyed. `->` still works until the frame ends and the memory is freed;
/// after that, and on an empty reference, it throws, which the engine logs as a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    // An empty handle, as the default one.
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : pointer(object), id(object ? object->GetObjectId() : ObjectId()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.id.IsInMemory() ? other.pointer : nullptr), id(other.id) {}

    /// Empty when `object` is null or no `T`.
    static Ref Cast(Object* object) {
        Ref result;
        result.pointer = dynamic_cast<T*>(object);
        if (result.pointer) result.id = object->GetObjectId();
        return result;
    }

    /// For a cast made elsewhere, where `T` may be only declared: `value` is the `T` in the object of `id`.
    static Ref Known(T* value, ObjectId id) {
        Ref result;
        result.pointer = value;
        result.id = id;
        return result;
    }

    /// Null when empty or destroyed.
    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsInMemory()) ThrowBadRef(typeid(T*), id.slot != 0);
        return pointer;
    }

    /// The same object as another type; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(dynamic_cast<Object*>(Get()));
    }

    ObjectId GetObjectId() const { return id; }
    /// True once the object that this was set to is gone; false for a reference that was never set.
    bool IsStale() const { return id.slot != 0 && !id.IsAlive(); }

    /// All empty and destroyed references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id.IsAlive() ? id == other.id : !other;
    }
    bool operator==(const Object* object) const { return object ? id == object->GetObjectId() : !*this; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;
