#pragma once

#include "engine/scene/Component.h"

/// Hears of a clip's last frame, and switches objects on and off then.
class AnimationEnd : public Component {
public:
    static void Describe(Schema<AnimationEnd>& s);

    void AnimationHasEnded();

    bool animationEnded = false;

private:
    std::vector<Ref<GameObject>> turnOnOnEnd;
    std::vector<Ref<GameObject>> turnOffOnEnd;
};
