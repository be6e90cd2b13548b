#pragma once

#include "economy/progress/Quest.h"
#include "engine/scene/Component.h"

class SkinData;
class VariableBase;

/// Which of the task kinds that need a chance to act make sense now: a broken piece to repair, an ingredient or a
/// recipe to upgrade, an outfit to buy. The task manager asks it when it builds a set, the HUD to light its badges.
///
/// Saved values that cannot be read are faults, and count as nothing.
class QuestConditionManager : public Component {
public:
    static void Describe(Schema<QuestConditionManager>& s);

    /// In total, the owned items can still be raised until each could reach the restaurant's stars.
    static bool CanUpgradeItems(int owned, int rating, int levelled) { return levelled < owned * rating; }
    /// Outfits bought against those for sale. An empty record stands for all that are for sale.
    static bool OutfitsLeft(int unlocked, int bought, int records) { return unlocked > bought - records; }

    bool AvailableTasks(const Quest& quest) const;
    /// `ratingsIndex` counts restaurants from 0; the lists are save collections.
    bool AvailableItemUpgrade(int ratingsIndex, std::string_view itemList, std::string_view levelList) const;
    bool AvailableOutfits() const;
    bool CheckCharacterSkinData(const SkinData& characters) const;
    bool AvailableRepairedDecorations() const;
    bool AvailableDecorations() const { return false; }

    /// The variables of a save collection, in its order; none for a collection that the save lacks.
    static std::vector<VariableBase*> CollectionList(std::string_view name);
    /// The int variables of "Restaurants", one a restaurant; 1 when it is unlocked.
    static std::vector<VariableBase*> Restaurants();
    static std::vector<VariableBase*> EmployeesGameplayList() { return CollectionList("EmployeesGameplay"); }
    static std::vector<VariableBase*> BrokenDecorationsList() { return CollectionList("BrokenDecorations"); }
    /// The save collections of a restaurant's owned items and of their levels.
    struct UpgradeLists {
        std::string owned;
        std::string levels;
    };
    /// For `items` "Ingredients" or "Recipes": "IngredientsR2" and "IngredientsLevelR2", where restaurant 1 owns plain
    /// "Ingredients".
    static UpgradeLists UpgradeCollections(std::string_view items, int restaurant);

private:
    /// Tries restaurant 1's lists, then those of each unlocked restaurant after it.
    bool AnyItemUpgrade(std::string_view items) const;

    std::vector<std::string> ratings;
    std::vector<Ref<SkinData>> characterSkinData;
};
