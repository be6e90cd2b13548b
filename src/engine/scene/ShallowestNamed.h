#pragma once

#include "engine/scene/GameObject.h"

/// The descendants of `root`, active or not, called `name` that lie the fewest levels down.
std::vector<GameObject*> ShallowestNamed(GameObject& root, std::string_view name);
