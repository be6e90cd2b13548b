#pragma once

#include <string>
#include <vector>

#include "engine/object/AppState.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "staff/furniture/FurnitureSkins.h"

/// The game's own cheats: currencies, the stars, unlocks of furniture, customers, employee skins, ingredients and the
/// side room, repairs, and reloading or wiping the game. They write the saved variables at once; the ones that the
/// restaurant reads only as it loads take effect after `ReloadScene`.
class KNCheats : public Component {
public:
    static void Describe(Schema<KNCheats>& s);

    /// The furniture's decoration controllers subscribe while they are enabled.
    static inline PerApp<SkinFurnitureHandler>& SkinFurniture = FurnitureSkins;

    /// The quick-repair cheat holds until the cheats start again with the next scene.
    void OnStart() override;

    /// 10000 cash and 10000 coins.
    void SetCurrency();
    void SetCoins(int coins);
    void SetCash(int cash);
    /// Both restaurants' stars.
    void SetRating(int value);
    void UnlockRestaurants();
    /// Writes `value` into every variable of the collection, or into those whose names hold `condition`.
    static void UnlockCollection(const std::string& collectionName, const std::string& value,
                                 const std::string& condition);
    void UnlockAllFurniture();
    void UnlockCustomers();
    void UnlockEmployeeSkins();
    void UnlockIngredients();
    void UnlockSideRoomInCurrentScene();
    void RepairFurniture();
    /// Repairs take seconds until the next scene start.
    void ReduceRepairTime();
    void SetFirstSkinInFurniture();
    void UnlockAndRepairAll();
    /// Half a second later, as a tap's sound has played.
    void ReloadScene();
    /// Forgets the save and every preference, in memory too, and reloads.
    void ResetAllData();
    /// Kept for layouts that bind it; the first run is finished by its own steps, so this does nothing.
    void ResetAndFinishTutorial() {}

private:
    void SetCurrency(int cash, int coins);
    Routine ReloadRoutine();
    void Trace(std::string_view operation) const;
};
