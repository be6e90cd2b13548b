#pragma once

#include "engine/scene/Component.h"

/// Mends the saved flags of a first run that stopped in its Cooking or GrabCoins step, whose dishes and coins are gone
/// with that run: such a run starts again at FirstWave. It acts as it is created, so it must come before the step
/// components in the scene, which judge by those flags whether they are still needed.
class TutorialBlocksPatch : public Component {
public:
    static void Describe(Schema<TutorialBlocksPatch>& s);

    void OnCreate() override;
};
