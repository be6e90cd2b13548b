/*
 * Carries out the game's cheats as actions of a scene component. The collection, restaurant and
 * rating cheats write straight into the variables of SaveManager, while currency, side room and
 * repair quest go through controllers reached from KNGameManager, which may be absent. Quick
 * repairs are a stored flag that is switched on here and acted on elsewhere. Resetting all data
 * wipes the stores first and then reloads the scene after a short delay.
 */
#include "cheats/game/KNCheats.h"

#include "device/Preferences.h"
#include "economy/currency/CurrencyController.h"
#include "economy/progress/Quest.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "save/PersistentVariable.h"
#include "save/SaveManager.h"
#include "staff/repair/BrokenActivityController.h"
#include "staff/repair/SideRoomController.h"

namespace {

constexpr int kCurrencyGift = 10000;
constexpr double kReloadDelaySeconds = 0.5;
constexpr std::string_view kFurnitureCollections[] = {
    "Doors",  "FloorDecorations", "Floors", "MainBar",        "KelpBelt",
    "Tables", "WallDecorations",  "Walls",  "EmployeePlaces", "MainTable"};
constexpr int kRestaurants = 2;

/// While set, a repair takes a few seconds; the repairs read it.
const PersistentVariable<bool> kQuickRepairs{"5dfa6284-7ff9-4de3-aada-168f99249b5f"};

}  // namespace

// The cheats

void KNCheats::Describe(Schema<KNCheats>& s) {
    // The cast picks the overload without arguments; the bare name would be ambiguous with
    // SetCurrency(int, int).
    s.Action("SetCurrency", static_cast<void (KNCheats::*)()>(&KNCheats::SetCurrency));
    s.Action("UnlockRestaurants", &KNCheats::UnlockRestaurants);
    s.Action("UnlockAllFurniture", &KNCheats::UnlockAllFurniture);
    s.Action("UnlockCustomers", &KNCheats::UnlockCustomers);
    s.Action("UnlockEmployeeSkins", &KNCheats::UnlockEmployeeSkins);
    s.Action("UnlockIngredients", &KNCheats::UnlockIngredients);
    s.Action("UnlockSideRoomInCurrentScene", &KNCheats::UnlockSideRoomInCurrentScene);
    s.Action("RepairFurniture", &KNCheats::RepairFurniture);
    s.Action("ReduceRepairTime", &KNCheats::ReduceRepairTime);
    s.Action("SetFirstSkinInFurniture", &KNCheats::SetFirstSkinInFurniture);
    s.Action("UnlockAndRepairAll", &KNCheats::UnlockAndRepairAll);
    s.Action("ReloadScene", &KNCheats::ReloadScene);
    s.Action("ResetAllData", &KNCheats::ResetAllData);
    s.Action("ResetAndFinishTutorial", &KNCheats::ResetAndFinishTutorial);
}

void KNCheats::Trace(std::string_view operation) const {
    Log::Debug("{} - {}", Owner().Name(), operation);
}

void KNCheats::OnStart() {
    // Switches quick repairs off at each start, so ReduceRepairTime holds until this component
    // starts again.
    kQuickRepairs.SetValue(false);
}

void KNCheats::SetCurrency() {
    Trace("GetCurrency");
    SetCurrency(kCurrencyGift, kCurrencyGift);
}

// The first argument of SetCurrency is cash, so SetCoins(500) becomes SetCurrency(0, 500) and pays
// in no cash.
void KNCheats::SetCoins(int coins) {
    Log::Debug("{} - SetCoins {}", Owner().Name(), coins);
    SetCurrency(0, coins);
}

void KNCheats::SetCash(int cash) {
    Log::Debug("{} - SetCash {}", Owner().Name(), cash);
    SetCurrency(cash, 0);
}

void KNCheats::SetCurrency(int cash, int coins) {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const Ref<CurrencyController> currency = hud ? hud->Currency() : nullptr;
    // Covers a missing HUD as well as a HUD without a currency bar, since both leave currency
    // null.
    if (!currency) return Log::Error("KNCheats: there is no currency bar to pay into");
    currency->AddCurrency(CurrencyType::Cash, cash, 0, Vec2{}, "Foreground");
    currency->AddCurrency(CurrencyType::Coins, coins, 0, Vec2{}, "Foreground");
}

void KNCheats::SetRating(int value) {
    Trace("SetRating");
    for (int restaurant = 1; restaurant <= kRestaurants; ++restaurant) {
        // With two restaurants this writes R1_Rating and R2_Rating; value is passed on as given,
        // without a range check.
        SaveManager::SetPersistentVariable("Ratings", "R" + std::to_string(restaurant) + "_Rating", value);
    }
}

void KNCheats::UnlockRestaurants() {
    Trace("UnlockRestaurants");
    for (int restaurant = 1; restaurant <= kRestaurants; ++restaurant) {
        // The name holds the restaurant twice, counted from 0 and then from 1: Restaurants_0_R1
        // and Restaurants_1_R2.
        SaveManager::SetPersistentVariable(
            "Restaurants", "Restaurants_" + std::to_string(restaurant - 1) + "_R" + std::to_string(restaurant), 1);
    }
}

// Writes value into each variable of the collection whose name contains condition; an empty
// condition takes all of them. An unknown collection is logged and skipped, so UnlockAllFurniture
// goes on with the next name.
void KNCheats::UnlockCollection(const std::string& collectionName, const std::string& value,
                                const std::string& condition) {
    if (!SaveManager::ExistCollection(collectionName)) {
        return Log::Error("KNCheats: there is no collection {} to unlock", collectionName);
    }
    for (VariableBase* variable : SaveManager::GetListVariables(collectionName)) {
        if (!condition.empty() && variable->NameVariable().find(condition) == std::string::npos) continue;
        variable->SetValueText(value);
    }
}

void KNCheats::UnlockAllFurniture() {
    Trace("UnlockAllFurniture");
    for (const std::string_view collection : kFurnitureCollections) UnlockCollection(std::string(collection), "1", "");
}

void KNCheats::UnlockCustomers() {
    Trace("UnlockCustomers");
    UnlockCollection("Customers", "2", "");
}

void KNCheats::UnlockEmployeeSkins() {
    Trace("UnlockEmployeeSkins");
    UnlockCollection("Employees", "1", "");
}

void KNCheats::UnlockIngredients() {
    Trace("UnlockIngredients");
    // Variables of this collection without Ingredients_ in their name keep their value.
    UnlockCollection("Ingredients", "1", "Ingredients_");
}

void KNCheats::UnlockSideRoomInCurrentScene() {
    Trace("UnlockSideRoomInCurrentScene");
    if (const Ref<SideRoomController> rooms = KNGameManager::SideRoom()) rooms->UnlockSideRoom();
}

void KNCheats::RepairFurniture() {
    Trace("RepairFurniture");
    BrokenActivityController::SetBrokenDecorations(0);
    const Ref<KNQuestManager> tasks = KNGameManager::Quest();
    // Progress is added while tasks are active and the repair quest is still open, so a finished
    // quest is not advanced further. The null check has to come first, as the other tests call
    // through tasks.
    if (tasks && tasks->IsThereTasksActive() && !tasks->IsActiveQuestComplete(Quest::RepairDecoration)) {
        tasks->UpdateQuestProgress(Quest::RepairDecoration, 1);
    }
}

void KNCheats::ReduceRepairTime() {
    Trace("ReduceRepairTime");
    kQuickRepairs.SetValue(true);
}

void KNCheats::SetFirstSkinInFurniture() {
    Trace("SetFirstSkinInFurniture");
    if (SkinFurniture->HasHandlers()) SkinFurniture->Raise();
}

// Leaves currency, ratings and the unlocking of restaurants alone.
void KNCheats::UnlockAndRepairAll() {
    Trace("UnlockAndRepairAll");
    UnlockAllFurniture();
    UnlockCustomers();
    UnlockEmployeeSkins();
    UnlockIngredients();
    UnlockSideRoomInCurrentScene();
    RepairFurniture();
}

// The reload itself happens in the routine, about half a second after this call.
void KNCheats::ReloadScene() {
    Trace("ReloadScene");
    StartRoutine(ReloadRoutine());
}

Routine KNCheats::ReloadRoutine() {
    // The manager and the HUD are fetched after the wait, so one that has gone by then is skipped
    // and the reload still happens. Both are dealt with before the reload is asked for.
    co_await RealSeconds{kReloadDelaySeconds};
    if (const Ref<KNGameManager> manager = KNGameManager::Instance()) manager->ResetRestaurantBehaviourOnReload();
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    NSceneManager::ReloadCurrentScene();
}

void KNCheats::ResetAllData() {
    Trace("ResetAllData");
    Prefs().DeleteAll();
    // The values in memory would otherwise be saved again over the wiped store.
    SaveManager::RestartCollection();
    // Comes last so that the reloaded scene starts from the emptied stores.
    ReloadScene();
}
