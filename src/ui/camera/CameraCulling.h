#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Hides the restaurant's layers while the kitchen is open. It keeps no state: each call flips them.
class CameraCulling : public Component {
public:
    static void Describe(Schema<CameraCulling>& s);

    void ToggleRestaurant();
    void ToggleCharactersAndCoins();

private:
    void Toggle(std::string_view layer);

    Ref<Camera> mainCam;
};
