#pragma once

#include "economy/currency/CurrencyType.h"
#include "save/PersistentVariable.h"
#include "ui/camera/CameraMovementController.h"

/// One side room of one restaurant: what it is called, and its two prices. The normal price asks for a star rating
/// first; the premium one does not.
struct UnlockSideRoomSettings {
    static void Describe(Schema<UnlockSideRoomSettings>& s);

    int restaurantIndex = 1;
    CameraMovementController::CameraPoints position = CameraMovementController::CameraPoints::Left;
    std::string nameKey;
    std::string descriptionKey;
    int requiredRating = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    int cost = 0;
    /// True once the room is unlocked. Nothing locks it again.
    PersistentVariable<bool> UnlockVariable;
    CurrencyType premiumCurrency = CurrencyType::Cash;
    int premiumCost = 0;
};

/// The side rooms of every restaurant: `KNGameManager::SideRoom()`.
class SideRoomController : public Component {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    static void Describe(Schema<SideRoomController>& s);

    /// The last entry for that room; null for a room that has none.
    const UnlockSideRoomSettings* SettingsFor(int restaurant, CameraPoints position) const;
    /// A room without an entry is never locked.
    bool IsLocked(int restaurant, CameraPoints position) const;
    /// Unlocks the room of the current restaurant that the camera shows.
    void UnlockSideRoom();

    std::vector<UnlockSideRoomSettings> sideRoomsSettings;
};
