#pragma once

#include "engine/scene/Component.h"

/// Places and scales its object once, for the way the screen is held. A square screen counts as upright.
class ChangeTransformDependingScreenOrientation : public Component {
public:
    static void Describe(Schema<ChangeTransformDependingScreenOrientation>& s);

    void OnCreate() override;

private:
    float scaleLandscape = 1;
    float scalePortrait = 1;
    Vec2 positionLandscape{0, 0};
    Vec2 positionPortrait{0, 0};
};
