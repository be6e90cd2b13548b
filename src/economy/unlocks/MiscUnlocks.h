#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

struct ProductObject;

/// The rewards that are furniture, outfits or ingredients. It lists, for the current restaurant, what the player does
/// not own yet; a reward grants one at random, or coins when nothing is left, and remembers the granted furniture and
/// outfits as new for their stores.
///
/// An item is owned when the count variable of its product is above 0; granting writes 1. An outfit is listed only
/// once its wearer has joined, since the staff popup shows no one else's: a reward is something to wear at once.
class MiscUnlocks : public Component {
public:
    static void Describe(Schema<MiscUnlocks>& s);

    void OnCreate() override;
    void OnStart() override;

    const std::vector<UnlockableItem>& PossibleOutfits() const { return possibleOutfits; }
    const std::vector<UnlockableItem>& PossibleFurniture() const { return possibleFurniture; }
    const std::vector<UnlockableItem>& PossibleIngredients() const { return possibleIngredients; }
    const std::vector<UnlockableItem>& PossibleSeasonFurniture() const { return possibleSeasonFurniture; }

    bool CanUnlockIngredient() const { return canUnlockIngredient.Value(); }
    void SetCanUnlockIngredient(bool value) { canUnlockIngredient.SetValue(value); }
    /// The names granted and not yet seen in their stores, each followed by ",".
    std::string RewardedFurnitureString() const { return rewardedFurnitureGuid.Value(); }
    void SetRewardedFurnitureString(const std::string& names) { rewardedFurnitureGuid.SetValue(names); }
    std::string RewardedEmployeeSkinsString() const { return rewardedEmployeeSkinsGuid.Value(); }
    void SetRewardedEmployeeSkinsString(const std::string& names) { rewardedEmployeeSkinsGuid.SetValue(names); }

    /// Grants a random item of the kind. With nothing left, or with the drawn item owned meanwhile, it pays coins from
    /// `coinsSpawnPos` instead and raises `OnRewarded`. Kinds other than furniture, seasonal furniture and outfits
    /// give nothing.
    void GiveRandomUnlockable(BfdType type, Vec2 coinsSpawnPos, int maxCoinsToGive);
    /// Unlocks the first listed ingredient, and has the kitchen take it in.
    void GiveIngredient();
    /// What `GiveRandomUnlockable` could draw from: furniture and outfits only.
    int GetItemsCount(BfdType type) const;
    /// Owns every product of that name in the store.
    void UnlockItem(const NStoreObject& store, std::string_view itemToUnlock) const;
    /// Writes the saved entry of each of the employee's outfits in the current restaurant that has none yet, and lists
    /// those not owned, once, when the employee has joined.
    void AddEmployeeItemsToList(std::string_view employeeName);

    /// The count of the product of that name, or -1 for one that the store lacks.
    int GetItemVariableValue(const NStoreObject& store, std::string_view itemName) const;
    /// The collection and name of its count variable; the last product of that name decides, and with none both stay
    /// empty.
    static void GetVariableProperties(const NStoreObject& store, std::string_view itemName, std::string& collection,
                                      std::string& variable);
    static bool isUnlockedProduct(const ProductObject& product);
    static const ProductObject* GetProductByItem(const NStoreObject& store, std::string_view itemToUnlock);

    /// Appends what of `items` is not owned, by kind, leaving out outfits whose wearer has not joined. An item may
    /// come to be listed twice.
    void AddUnlockablesToList(const std::vector<UnlockableItem>& items, bool isSeasonUnlockable);
    void ClearIngredientsList() { possibleIngredients.clear(); }
    /// Finds the current restaurant's set and lists what of it is not owned.
    void GetCurrentUnlockablesData();
    /// Lists the current month's furniture afresh, when the month has a set.
    void GetSeasonUnlockables();

    /// The names of a rewarded list, without the empty one after the last ",".
    static std::vector<std::string> RewardedNames(std::string_view list);
    /// The list without the first entry equal to `name`.
    static std::string WithoutRewardedName(std::string_view list, std::string_view name);

    /// A reward was paid in coins instead of an item.
    Event<> OnRewarded;

private:
    /// Furniture always; an outfit once the employee who wears it has joined.
    static bool IsReachable(const UnlockableItem& item);
    /// Null for a kind that random rewards do not grant.
    std::vector<UnlockableItem>* ListOf(BfdType type);
    void GiveCoins(Vec2 at, int amount);

    std::vector<Ref<RestaurantUnlockables>> unlockables;
    /// January first; a month may have none.
    std::vector<Ref<RestaurantUnlockables>> seasonUnlockables;
    Ref<RestaurantUnlockables> currentUnlockables;
    std::vector<UnlockableItem> possibleOutfits;
    std::vector<UnlockableItem> possibleFurniture;
    std::vector<UnlockableItem> possibleIngredients;
    std::vector<UnlockableItem> possibleSeasonFurniture;
    PersistentVariable<bool> canUnlockIngredient;
    PersistentVariable<std::string> rewardedFurnitureGuid;
    PersistentVariable<std::string> rewardedEmployeeSkinsGuid;
};
