#pragma once

#include "engine/scene/Component.h"

/// The first active `T` of the world, or with `Include::Inactive` the first of all, remembered until it is destroyed.
/// While there is none, each call looks again.
template <class T, Include include = Include::ActiveOnly>
Ref<T> FindCached() {
    static const PerApp<Ref<T>> cached;
    if (!*cached) *cached = FindObjectOfType<T>(include);
    return *cached;
}

/// The base of a component of which there is one. A second one destroys its whole object when it is created.
template <class T>
class Singleton : public Component {
public:
    /// Never empty: with no `T` in the world, it makes one on a new object.
    static Ref<T> Instance() {
        if (!*instance) *instance = FindObjectOfType<T>();
        if (!*instance) *instance = GameObject::Create("Controller")->AddComponent<T>();
        return *instance;
    }

    /// An override calls this first, and goes on only while `IsAlive()`.
    void OnCreate() override {
        if (!*instance) {
            *instance = static_cast<T*>(this);
        } else if (instance->Get() != this) {
            Owner().Destroy();
        }
    }

private:
    Singleton() = default;
    friend T;

    static inline PerApp<Ref<T>> instance;
};
