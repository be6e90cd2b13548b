#pragma once

#include <typeinfo>

#include "engine/object/Ref.h"

/// Lets code that only declares a type hold, read and convert references to it: a lower layer's field may name a
/// component of a layer above, which that layer's own code calls through an interface of the lower one.
///
/// `TypeOf` teaches the engine each object type that it describes, keyed by the pointer type, which can be named while
/// the type is incomplete. Converting to or from a type that nothing described throws `std::logic_error`.
struct DeclaredType {
    /// Only where `T` is complete.
    template <class T>
    static DeclaredType Of() {
        return {[](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; },
                [](Object* object) -> void* { return dynamic_cast<T*>(object); },
                [](void* value) -> Object* { return static_cast<T*>(value); }, &typeid(T)};
    }

    bool (*test)(const Object*);
    /// The `T` in an object, or null when it is none.
    void* (*fromObject)(Object*);
    /// From a `T*` to its object.
    Object* (*toObject)(void*);
    const std::type_info* type;
};

void TeachDeclaredType(const std::type_info& pointerType, const DeclaredType& type);
const DeclaredType& FindDeclaredType(const std::type_info& pointerType);

/// `object` as a `T`, where `T` may be only declared; empty when it is null or no `T`.
template <class T>
Ref<T> DeclaredCast(Object* object) {
    void* found = object ? FindDeclaredType(typeid(T*)).fromObject(object) : nullptr;
    return found ? Ref<T>::Known(static_cast<T*>(found), object->GetObjectId()) : Ref<T>();
}

/// The object that a reference names, where `T` may be only declared; null when it is empty or destroyed.
template <class T>
Object* DeclaredObject(const Ref<T>& ref) {
    T* const value = ref.Get();
    return value ? FindDeclaredType(typeid(T*)).toObject(value) : nullptr;
}

/// The same object as another type, usually an interface of a lower layer, where `T` may be only declared.
template <class U, class T>
Ref<U> DeclaredAs(const Ref<T>& ref) {
    return Ref<U>::Cast(DeclaredObject(ref));
}
