/*
 * Looks up side rooms by the pair of restaurant and camera position, and reads or sets their saved
 * unlocked state. SettingsFor is the lookup behind IsLocked; UnlockSideRoom goes over the entries
 * itself, taking the restaurant from the last loaded scene and the position from the HUD.
 */
#include "staff/repair/SideRoomController.h"

#include "narrative/scenes/NSceneManager.h"
#include "ui/hud/HudFace.h"

void UnlockSideRoomSettings::Describe(Schema<UnlockSideRoomSettings>& s) {
    using Self = UnlockSideRoomSettings;
    s.Field("restaurantIndex", &Self::restaurantIndex);
    s.Field("position", &Self::position);
    s.Field("nameKey", &Self::nameKey).Names("string");
    s.Field("descriptionKey", &Self::descriptionKey).Names("string");
    s.Field("requiredRating", &Self::requiredRating);
    s.Field("currencyType", &Self::currencyType);
    s.Field("cost", &Self::cost);
    s.Field("UnlockVariable", &Self::UnlockVariable).Required();
    s.Field("premiumCurrency", &Self::premiumCurrency);
    s.Field("premiumCost", &Self::premiumCost);
}

void SideRoomController::Describe(Schema<SideRoomController>& s) {
    s.Field("sideRoomsSettings", &SideRoomController::sideRoomsSettings);
    s.Action("UnlockSideRoom", &SideRoomController::UnlockSideRoom);
}

// The loop runs on past a match, so a later duplicate replaces an earlier one. The pointer leads
// into sideRoomsSettings and is good only until that vector changes.
const UnlockSideRoomSettings* SideRoomController::SettingsFor(int restaurant, CameraPoints position) const {
    const UnlockSideRoomSettings* found = nullptr;
    for (const UnlockSideRoomSettings& room : sideRoomsSettings) {
        if (room.restaurantIndex == restaurant && room.position == position) found = &room;
    }
    return found;
}

bool SideRoomController::IsLocked(int restaurant, CameraPoints position) const {
    const UnlockSideRoomSettings* room = SettingsFor(restaurant, position);
    return room && !room->UnlockVariable.Value();
}

void SideRoomController::UnlockSideRoom() {
    Log::Info(" - UnlockSideRoom");
    const HudFace* hud = HudFace::Current();
    if (!hud) return;
    const int restaurant = NSceneManager::LastLoadedSceneId();
    // Sets every matching entry, so the last duplicate, the one IsLocked reads, is covered too.
    for (const UnlockSideRoomSettings& room : sideRoomsSettings) {
        if (room.restaurantIndex == restaurant && room.position == hud->CameraPosition())
            room.UnlockVariable.SetValue(true);
    }
}
