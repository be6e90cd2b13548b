/*
 * Lists the rewards the player does not own for the current restaurant and month, and grants from
 * those lists. Ownership itself lives in the save store's count variables, reached through a
 * product's inventory and item. The lists are copies that can fall behind, so GiveRandomUnlockable
 * reads the count again and pays coins for an item owned meanwhile. A granted item leaves its list
 * and has its count written before the celebration, so a missing overlay costs only the show.
 * Furniture and outfits are also added to a saved string of new names.
 */
#include "economy/unlocks/MiscUnlocks.h"

#include <cmath>
#include <ranges>

#include "core/hub/SceneManagers.h"
#include "core/time/NTimeManager.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/celebrations/Celebrations.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/Wallet.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "narrative/scenes/NSceneManager.h"
#include "save/SaveManager.h"
#include "ui/hud/HudFace.h"

namespace {

constexpr int kOwned = 1;
constexpr int kCoinIcons = 10;
constexpr int kFewestCoins = 20;
constexpr float kOwnedRefundFactor = 1.2f;
constexpr std::string_view kCoinsLayer = "UI";

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// A reward with no overlay to show it is still granted.
Ref<Celebrations> Overlay() {
    Ref<Celebrations> overlay = SceneManagers::Get<Celebrations>();
    // An overlay that cannot celebrate is treated like a missing one, so callers need to test only
    // the pointer.
    if (!overlay || !overlay->CanCelebrateUnlock()) {
        Log::Fault("there is no unlock overlay to show a reward");
        return nullptr;
    }
    return overlay;
}

}  // namespace

void MiscUnlocks::Describe(Schema<MiscUnlocks>& s) {
    s.Field("unlockables", &MiscUnlocks::unlockables).Required();
    s.Field("seasonUnlockables", &MiscUnlocks::seasonUnlockables);
    s.Field("canUnlockIngredient", &MiscUnlocks::canUnlockIngredient).Required();
    s.Field("rewardedFurnitureGuid", &MiscUnlocks::rewardedFurnitureGuid).Required();
    s.Field("rewardedEmployeeSkinsGuid", &MiscUnlocks::rewardedEmployeeSkinsGuid).Required();
}

void MiscUnlocks::OnCreate() {
    ListenWhileAlive(*NSceneManager::OnSceneIsReady, &MiscUnlocks::GetCurrentUnlockablesData);
}

void MiscUnlocks::OnStart() {
    // The scene-ready event may already have drawn up the restaurant's lists. The seasonal list
    // can wait, since a seasonal draw fills it itself.
    if (currentUnlockables) return;
    GetCurrentUnlockablesData();
    GetSeasonUnlockables();
}

void MiscUnlocks::GetVariableProperties(const NStoreObject& store, std::string_view itemName, std::string& collection,
                                        std::string& variable) {
    for (const ProductObject* product : store.GetAllProducts()) {
        if (product->name() != itemName) continue;
        const InventoryItemBase* item = product->GetInventoryItem();
        // A product without an inventory item has no count variable; passing over it keeps what an
        // earlier match wrote.
        if (!item) continue;
        collection = EnumName(product->inventory);
        variable = item->VariableCompositeName();
    }
}

int MiscUnlocks::GetItemVariableValue(const NStoreObject& store, std::string_view itemName) const {
    std::string collection;
    std::string variable;
    GetVariableProperties(store, itemName, collection, variable);
    if (collection.empty() || variable.empty()) {
        Log::Error("{}: Not a valid variable: {}", Owner().Name(), itemName);
        // Sets a name without a variable apart from an item that is merely not owned, whose count
        // reads as 0.
        return -1;
    }
    return SaveManager::GetPersistentVariable<int>(collection, variable, 0);
}

const ProductObject* MiscUnlocks::GetProductByItem(const NStoreObject& store, std::string_view itemToUnlock) {
    for (const ProductObject* product : store.GetAllProducts()) {
        if (product->name() == itemToUnlock) return product;
    }
    return nullptr;
}

bool MiscUnlocks::isUnlockedProduct(const ProductObject& product) {
    const InventoryItemBase* item = product.GetInventoryItem();
    return item &&
           SaveManager::GetPersistentVariable<int>(EnumName(product.inventory), item->VariableCompositeName(), 0) > 0;
}

void MiscUnlocks::UnlockItem(const NStoreObject& store, std::string_view itemToUnlock) const {
    for (const ProductObject* product : store.GetAllProducts()) {
        const InventoryItemBase* item = product->GetInventoryItem();
        if (!item || product->name() != itemToUnlock) continue;
        // The count is set, not raised, so unlocking the same item twice still leaves 1.
        SaveManager::SetPersistentVariable(EnumName(product->inventory), item->VariableCompositeName(), kOwned);
    }
}

void MiscUnlocks::AddUnlockablesToList(const std::vector<UnlockableItem>& items, bool isSeasonUnlockable) {
    Log::Info("{} - AddUnlockablesToList, isSeasonUnlockable: {}", Owner().Name(), TrueOrFalse(isSeasonUnlockable));
    for (const UnlockableItem& item : items) {
        if (!item.store) {
            Log::Fault("{}: \"{}\" names no store", Owner().Name(), item.name);
            continue;
        }
        if (GetItemVariableValue(*item.store, item.name) > 0) continue;
        if (!IsReachable(item)) continue;
        // Items of a seasonal set carry the plain type Furniture, and the flag picks their list.
        // An item typed SeasonFurniture, Employee or Other ends in the default branch and is not
        // listed.
        switch (item.type) {
            case BfdType::Furniture:
                (isSeasonUnlockable ? possibleSeasonFurniture : possibleFurniture).push_back(item);
                break;
            case BfdType::Ingredient: possibleIngredients.push_back(item); break;
            case BfdType::Outfit: possibleOutfits.push_back(item); break;
            default: Log::Error("{}: Not a Valid Unlockable Type", Owner().Name()); break;
        }
    }
}

void MiscUnlocks::GetCurrentUnlockablesData() {
    // Drawn up afresh for each restaurant, so that one's rewards are not granted in another, nor listed twice.
    currentUnlockables = nullptr;
    possibleFurniture.clear();
    possibleOutfits.clear();
    const int scene = NSceneManager::LastLoadedSceneId();
    for (const Ref<RestaurantUnlockables>& set : unlockables) {
        // If several sets name this scene, the last one wins. If none does, currentUnlockables
        // stays null, and AddEmployeeItemsToList will look again.
        if (set && set->restaurantScene == scene) currentUnlockables = set;
    }
    if (currentUnlockables) AddUnlockablesToList(currentUnlockables->items, false);
}

void MiscUnlocks::GetSeasonUnlockables() {
    const int month = NTimeManager::CurrentTime().Month();
    // Month 3 reads entry 2. With ten entries, month 11 stops at the size test, before the index
    // is used.
    if (month < 1 || month > std::ssize(seasonUnlockables) || !seasonUnlockables[month - 1]) return;
    possibleSeasonFurniture.clear();
    AddUnlockablesToList(seasonUnlockables[month - 1]->items, true);
}

std::vector<UnlockableItem>* MiscUnlocks::ListOf(BfdType type) {
    switch (type) {
        case BfdType::SeasonFurniture: return &possibleSeasonFurniture;
        case BfdType::Furniture: return &possibleFurniture;
        case BfdType::Outfit: return &possibleOutfits;
        // Ingredients end here too; they are granted in order by GiveIngredient and not drawn.
        default: return nullptr;
    }
}

void MiscUnlocks::GiveCoins(Vec2 at, int amount) {
    if (const Ref<CurrencyController> wallet = Wallet::Current()) {
        wallet->AddCurrency(CurrencyType::Coins, amount, kCoinIcons, at, kCoinsLayer);
    } else {
        Log::Fault("{}: there is no purse for {} coins", Owner().Name(), amount);
    }
}

void MiscUnlocks::GiveRandomUnlockable(BfdType type, Vec2 coinsSpawnPos, int maxCoinsToGive) {
    // Listed anew right before the draw, as the month may have changed and items may have been
    // acquired since the last listing.
    if (type == BfdType::SeasonFurniture) GetSeasonUnlockables();
    std::vector<UnlockableItem>* list = ListOf(type);
    if (!list) {
        Log::Error("{}: Not a Valid Unlockable Type", Owner().Name());
        return;
    }
    if (type == BfdType::SeasonFurniture) Log::Info("{}", list->empty() ? "Gives coins" : "Gives furniture");
    if (list->empty()) {
        // The upper end is left out: a maximum of 50 pays 20 to 49 coins. The caller's maximum has
        // to be above 20 for the range to hold a value.
        GiveCoins(coinsSpawnPos, Chance().Range(kFewestCoins, maxCoinsToGive));
        OnRewarded.Raise();
        return;
    }
    const int index = Chance().Range(0, static_cast<int>(list->size()));
    // A copy, because the erase below would leave a reference pointing at another item or past the
    // end.
    const UnlockableItem item = (*list)[index];
    list->erase(list->begin() + index);
    const ProductObject* product = item.store ? GetProductByItem(*item.store, item.name) : nullptr;
    // The item may have been acquired after it was listed, or have been listed twice and granted
    // once already. It has left the list either way, so it is not drawn again.
    if (product && isUnlockedProduct(*product)) {
        const float refund = static_cast<float>(product->costAmmount()) * kOwnedRefundFactor;
        // Rounds to the nearest coin: a cost of 49 gives 58.8 and pays 59, where a plain cast
        // would pay 58.
        GiveCoins(coinsSpawnPos, static_cast<int>(std::nearbyint(refund)));
        OnRewarded.Raise();
        return;
    }
    // The closing comma lets names be joined by plain appending: "chair," and then "lamp," give
    // "chair,lamp,". A name must therefore hold no comma itself.
    const std::string granted = (product ? product->name() : item.name) + ",";
    if (type == BfdType::Outfit) {
        SetRewardedEmployeeSkinsString(RewardedEmployeeSkinsString() + granted);
    } else {
        SetRewardedFurnitureString(RewardedFurnitureString() + granted);
    }
    if (item.store) UnlockItem(*item.store, item.name);
    // Passes the requested kind and not item.type, which is Furniture for seasonal items as well,
    // so the celebration can tell the two apart.
    if (const Ref<Celebrations> overlay = Overlay()) overlay->CelebrateUnlock(type, item.sprite);
    Log::Info("{}", item.name);
}

void MiscUnlocks::GiveIngredient() {
    if (possibleIngredients.empty()) {
        Log::Info("{}: No ingredients left to unlock", Owner().Name());
        return;
    }
    // Taken in listing order, without a draw. It is copied because the erase below removes the
    // original.
    const UnlockableItem item = possibleIngredients.front();
    possibleIngredients.erase(possibleIngredients.begin());
    const Ref<Celebrations> overlay = Overlay();
    if (overlay) overlay->NameUnlockedIngredient(item.name);
    if (item.store) UnlockItem(*item.store, item.name);
    if (overlay) overlay->CelebrateUnlock(BfdType::Ingredient, item.sprite);
    // Comes after UnlockItem, so that the new count is already saved when the kitchen refreshes,
    // ingredients first and then recipes.
    if (const Ref<OrdersManager> orders = SceneManagers::Get<OrdersManager>()) {
        orders->Ingredients()->GetUnlockedIngredients();
        orders->Recipes()->GetPossibleRecipes();
    }
    if (HudFace* hud = HudFace::Current()) hud->ToggleAlert(HudAlert::Ingredient, true);
    // While further ingredients are listed the flag keeps its value, so the next one can still be
    // offered.
    if (possibleIngredients.empty()) SetCanUnlockIngredient(false);
}

std::vector<std::string> MiscUnlocks::RewardedNames(std::string_view list) {
    std::vector<std::string> names;
    for (const auto part : std::views::split(list, ',')) {
        // "chair,lamp," splits into "chair", "lamp" and an empty part, which is dropped here.
        if (!part.empty()) names.emplace_back(part.begin(), part.end());
    }
    return names;
}

std::string MiscUnlocks::WithoutRewardedName(std::string_view list, std::string_view name) {
    std::vector<std::string> entries;
    // Empty parts are kept, unlike in RewardedNames, so that joining restores the closing comma.
    // Taking "a" from "a,b,a," leaves "b", "a" and an empty part, which join to "b,a,"; the second
    // "a" stays.
    for (const auto part : std::views::split(list, ',')) entries.emplace_back(part.begin(), part.end());
    if (const auto found = std::ranges::find(entries, name); found != entries.end()) entries.erase(found);
    return fmt::format("{}", fmt::join(entries, ","));
}

int MiscUnlocks::GetItemsCount(BfdType type) const {
    if (type == BfdType::Furniture) return static_cast<int>(possibleFurniture.size());
    if (type == BfdType::Outfit) return static_cast<int>(possibleOutfits.size());
    return 0;
}

bool MiscUnlocks::IsReachable(const UnlockableItem& item) {
    if (item.type != BfdType::Outfit) return true;
    const ProductObject* wearer = item.Wearer();
    // An outfit for which no wearer is found counts as out of reach.
    return wearer && isUnlockedProduct(*wearer);
}

void MiscUnlocks::AddEmployeeItemsToList(std::string_view employeeName) {
    // An employee may join before any set was found, so the lookup is tried once more here.
    if (!currentUnlockables) GetCurrentUnlockablesData();
    if (!currentUnlockables) return;
    const std::string prefix = fmt::format("{}_{}", NSceneManager::LastLoadedSceneId(), employeeName);
    for (const UnlockableItem& item : currentUnlockables->items) {
        // The prefix may stand anywhere in the name: in scene 2, an employee "Cook" matches names
        // that contain "2_Cook".
        if (item.name.find(prefix) == std::string::npos || !item.store) continue;
        std::string collection;
        std::string variable;
        GetVariableProperties(*item.store, item.name, collection, variable);
        if (collection.empty() || variable.empty()) {
            Log::Error("{}: Not a valid variable", Owner().Name());
            continue;
        }
        // Owned items must leave the loop here, or the write below would set their count back to
        // 0.
        if (SaveManager::GetPersistentVariable<int>(collection, variable, 0) > 0) continue;
        SaveManager::SetPersistentVariable(collection, variable, 0);
        // AddUnlockablesToList may have listed the outfit already; a second copy would double its
        // chance in the draw.
        const bool listed =
            std::ranges::find(possibleOutfits, item.name, &UnlockableItem::name) != possibleOutfits.end();
        if (item.type == BfdType::Outfit && !listed && IsReachable(item)) possibleOutfits.push_back(item);
    }
}
