#pragma once

#include "engine/scene/GameObject.h"

namespace SceneObjectUtils {

template <class T>
Ref<T> GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace SceneObjectUtils
