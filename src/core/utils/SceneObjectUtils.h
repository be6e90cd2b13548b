#pragma once

#include "engine/scene/GameObject.h"

namespace SceneObjectUtils {

template <class T>
Ref<T> GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
}

/// In degrees: its own rotation and those of all above it, whatever their mirroring.
inline float WorldRotation(const GameObject& object) {
    return object.LocalRotation() + (object.Parent() ? WorldRotation(*object.Parent()) : 0);
}

}  // namespace SceneObjectUtils
