#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"

/// Shows a stand-in's template as the system would show its own screen: outside any scene, under the template's name.
/// Empty, after a fault, when there is no such template.
inline Ref<GameObject> ShowOverGame(std::string_view path) {
    const Ref<GameObject> original = Assets().Require<GameObject>(path);
    if (!original) return {};
    const Ref<GameObject> copy = Instantiate(original);
    copy->SetName(original->Name());
    copy->SurviveSceneLoads();
    return copy;
}

template <class View>
Ref<View> ShowOverGame(std::string_view path) {
    const Ref<GameObject> copy = ShowOverGame(path);
    return copy ? copy->GetComponent<View>() : nullptr;
}
