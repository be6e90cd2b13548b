#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class NStoreObject;

/// The map's settings, on the game manager: `KNGameManager::MapManager()`. It keeps the HUD's map badge up to date.
///
/// Restaurant N is the narrative scene N; it is owned while the `Restaurants` item N - 1 is unlocked.
class MapManager : public Component {
public:
    static void Describe(Schema<MapManager>& s);

    void OnStart() override { CheckAlertMap(); }

    const std::vector<PersistentVariable<int>>& RatingKeys() const { return ratingKeys; }
    Ref<NStoreObject> Store() const { return store; }
    int RequiredRating() const { return requiredRating; }

    /// The stars of restaurant `restaurant` (1, 2, ...); 0 for one without a rating variable.
    int StarsOf(int restaurant) const;
    /// Whether the `Restaurants` item of restaurant `restaurant` is unlocked; false for one without an item.
    static bool Owns(int restaurant);
    /// The badge is on while a restaurant with enough stars is followed by one that is not owned yet.
    void CheckAlertMap() const;

private:
    /// Entry i holds the stars of restaurant i + 1.
    std::vector<PersistentVariable<int>> ratingKeys;
    Ref<NStoreObject> store;
    int requiredRating = 5;
};
