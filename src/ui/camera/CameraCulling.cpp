/*
 * Shows or hides named layers by flipping their bits in the main camera's culling mask. Since a
 * second call undoes the first, calls have to come in pairs to restore the view.
 */
#include "ui/camera/CameraCulling.h"

#include "engine/render/Camera.h"

void CameraCulling::Describe(Schema<CameraCulling>& s) {
    s.Field("mainCam", &CameraCulling::mainCam).Required();
    s.Action("ToggleRestaurant", &CameraCulling::ToggleRestaurant);
    s.Action("ToggleCharactersAndCoins", &CameraCulling::ToggleCharactersAndCoins);
}

void CameraCulling::ToggleRestaurant() {
    Toggle("Restaurant");
    ToggleCharactersAndCoins();
}

void CameraCulling::ToggleCharactersAndCoins() {
    Toggle("Characters");
    Toggle("Props");
}

void CameraCulling::Toggle(std::string_view layer) {
    // The mask with 31 keeps the shift within the 32 bits of an int.
    mainCam->cullingMask ^= 1 << (LayerNamed(layer) & 31);
}
