#pragma once

#include "engine/object/Callback.h"

/// The screen transition, as scene loads use it. Where the hub has none, the screen counts as covered at once.
namespace SceneCurtain {

void Cover(float speed, Callback<> onCovered);
void Uncover();

}  // namespace SceneCurtain
