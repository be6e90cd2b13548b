#pragma once

#include "engine/scene/Component.h"

/// Shows and hides an object, and plays its two sounds, for buttons and clips to call.
class EnableDisableSceneObject : public Component {
public:
    static void Describe(Schema<EnableDisableSceneObject>& s);

    void EnableGO();
    void DisableGO();
    void EnterSound() const;
    void ExitSound() const;

private:
    Ref<GameObject> objectToChange;
    /// Empty for silence.
    std::string openSFX;
    std::string closeSFX;
};
