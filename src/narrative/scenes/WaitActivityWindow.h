#pragma once

#include "engine/scene/Component.h"

/// On the object of an activity that may take the room over: once the activity's appear window has closed, and no
/// dialogue is being read, it lets go and reloads the scene, so that the room comes back without a launch. Until
/// then the take-over stays as its dialogue left it.
class WaitActivityWindow : public Component {
public:
    static void Describe(Schema<WaitActivityWindow>& /*s*/) {}

    void Tick() override;
};
