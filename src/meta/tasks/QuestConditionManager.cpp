/*
 * Answers whether a task kind can be acted on now, from saved variables and the count of broken
 * decorations. AvailableTasks picks the check for a kind. The upgrade checks add up the
 * collections of owned items and of levels per restaurant and weigh them against its rating; the
 * outfit check weighs the outfits for sale against the employees' purchase records. Nothing is
 * cached, so each question reads the save again.
 */
#include "meta/tasks/QuestConditionManager.h"

#include "economy/records/SavedRecords.h"
#include "economy/records/SkinData.h"
#include "engine/object/Codec.h"
#include "save/SaveManager.h"
#include "staff/repair/BrokenActivityController.h"

namespace {

/// None when the text is not a whole number, which is logged as a fault.
std::optional<int> IntOf(const VariableBase& variable) {
    std::optional<int> value;
    // A read that fails inside RunGuarded leaves the value empty, and callers then treat it as 0
    // or as not unlocked.
    RunGuarded(fmt::format("reading {}", variable.FullPath()), [&] { value = variable.GetValue<int>(); });
    return value;
}

int SumOf(std::string_view collection) {
    int sum = 0;
    for (const VariableBase* variable : QuestConditionManager::CollectionList(collection)) {
        // Variables of other types are skipped. On a collection of owned items that hold 1 each,
        // the sum is the number owned; on a level collection it is the total of the levels.
        if (variable->IdType() == TypeData::Int) sum += IntOf(*variable).value_or(0);
    }
    return sum;
}

bool IsForSale(const ProductRef& item) {
    const Guid id = item.SaveManagerId();
    // A product without a save id, with no saved value or with a saved 0 is not for sale.
    return !id.IsEmpty() && SaveManager::GetPersistentVariable(id, 0) != 0;
}

}  // namespace

void QuestConditionManager::Describe(Schema<QuestConditionManager>& s) {
    // Names of saved variables, one for each restaurant in restaurant order: AvailableItemUpgrade
    // looks them up by index.
    s.Field("ratings", &QuestConditionManager::ratings).Names("variable").Required();
    s.Field("characterSkinData", &QuestConditionManager::characterSkinData);
}

bool QuestConditionManager::AvailableTasks(const Quest& quest) const {
    if (quest == Quest::RepairDecoration) return AvailableRepairedDecorations();
    if (quest == Quest::IngredientUpgrade) return AnyItemUpgrade("Ingredients");
    if (quest == Quest::RecipeUpgrade) return AnyItemUpgrade("Recipes");
    if (quest == Quest::PurchaseOutfit) return AvailableOutfits();
    // Reached by every kind not named above, and false for now, so such kinds are never offered by
    // condition.
    return AvailableDecorations();
}

QuestConditionManager::UpgradeLists QuestConditionManager::UpgradeCollections(std::string_view items, int restaurant) {
    // "Recipes" gives "Recipes" and "RecipesLevelR1" for restaurant 1: only the owned list goes
    // without a number.
    if (restaurant == 1) return {std::string(items), fmt::format("{}LevelR1", items)};
    return {fmt::format("{}R{}", items, restaurant), fmt::format("{}LevelR{}", items, restaurant)};
}

bool QuestConditionManager::AnyItemUpgrade(std::string_view items) const {
    const UpgradeLists first = UpgradeCollections(items, 1);
    if (AvailableItemUpgrade(0, first.owned, first.levels)) return true;
    const std::vector<VariableBase*> restaurants = Restaurants();
    // Starts at 1 because the first restaurant was tried above, without asking whether it is
    // unlocked. Index 1 is restaurant 2, whose lists end in R2 and whose rating sits at index 1.
    for (std::size_t index = 1; index < restaurants.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        Log::Debug("Restaurant at {} is restaurant {}", index, number);
        if (IntOf(*restaurants[index]) != 1) continue;
        const UpgradeLists lists = UpgradeCollections(items, number);
        if (AvailableItemUpgrade(number - 1, lists.owned, lists.levels)) return true;
    }
    return false;
}

bool QuestConditionManager::AvailableItemUpgrade(int ratingsIndex, std::string_view itemList,
                                                 std::string_view levelList) const {
    const int owned = SumOf(itemList);
    const bool known = ratingsIndex >= 0 && ratingsIndex < static_cast<int>(ratings.size());
    // A restaurant without a rating entry gets 0, which makes the limit 0 and so offers no
    // upgrade.
    const int rating = known ? SaveManager::GetPersistentVariable(ratings[ratingsIndex], 0) : 0;
    // With 4 items owned and a rating of 3 the limit is 12: levels adding up to 11 leave an
    // upgrade, 12 do not.
    return CanUpgradeItems(owned, rating, SumOf(levelList));
}

bool QuestConditionManager::AvailableOutfits() const {
    return std::ranges::any_of(characterSkinData,
                               [&](const Ref<SkinData>& skins) { return skins && CheckCharacterSkinData(*skins); });
}

bool QuestConditionManager::CheckCharacterSkinData(const SkinData& characters) const {
    int unlocked = 0;
    for (const SkinJsonClass& character : characters.skinData) {
        // The first skin decides for the whole character: unless it is for sale, none of the
        // character's other outfits count. It is not counted itself, hence the begin() + 1 below.
        if (character.skin.empty() || !IsForSale(character.skin.front().itemInventoryVariable)) continue;
        unlocked += static_cast<int>(
            std::ranges::count_if(character.skin.begin() + 1, character.skin.end(),
                                  [](const SkinSprites& outfit) { return IsForSale(outfit.itemInventoryVariable); }));
    }
    const std::vector<VariableBase*> records = EmployeesGameplayList();
    int bought = 0;
    for (const VariableBase* variable : records) {
        if (variable->Value().empty()) {
            // This outweighs whatever was added so far. As there is at least one record, the final
            // test becomes unlocked > unlocked - records, which holds, so an empty record means
            // that outfits are left.
            bought = unlocked;
            break;
        }
        RunGuarded(fmt::format("reading {}", variable->FullPath()), [&] {
            bought += static_cast<int>(FromJson<EmployeeData>(Json::Parse(variable->Value())).purchasedItems.size());
        });
    }
    // One item per record is taken off the purchases. With 3 outfits for sale and two records of 2
    // items each, 3 > 4 - 2 holds and one is left; with 5 items in total, 3 > 3 fails.
    return OutfitsLeft(unlocked, bought, static_cast<int>(records.size()));
}

bool QuestConditionManager::AvailableRepairedDecorations() const {
    // The count is reset in KNQuestManager::OnCreate and built up again as the pieces load, so it
    // is meaningful only after that.
    return BrokenActivityController::BrokenDecorations() > 0;
}

std::vector<VariableBase*> QuestConditionManager::CollectionList(std::string_view name) {
    // A missing collection becomes an empty list, which the callers read as a sum of 0 or as no
    // records.
    if (!SaveManager::ExistCollection(name)) return {};
    return SaveManager::GetListVariables(name);
}

std::vector<VariableBase*> QuestConditionManager::Restaurants() {
    std::vector<VariableBase*> restaurants = CollectionList("Restaurants");
    // The collection also keeps each restaurant's side-room switches, which are no restaurants.
    std::erase_if(restaurants, [](const VariableBase* variable) { return variable->IdType() != TypeData::Int; });
    return restaurants;
}
