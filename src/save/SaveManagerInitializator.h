#pragma once

#include "engine/scene/Component.h"

/// Starts the save store when its scene is created, then removes its own object.
class SaveManagerInitializator : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
};
