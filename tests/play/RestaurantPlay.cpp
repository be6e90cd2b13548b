#include "play/RestaurantPlay.h"

#include "engine/assets/AssetStore.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/waves/SessionManager.h"

void RestaurantPlay::Open() {
    LaunchIntoGame();
}

void RestaurantPlay::OpenEmpty() {
    Open();
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
}

RestaurantPlay::Customer RestaurantPlay::Bring() {
    if (!Customers().SpawnCustomer()) throw DriverError("no customer came");
    return Customers().totalCustomersInScene.back();
}

RestaurantPlay::Customer RestaurantPlay::Seat(std::string_view dish) {
    RecipeManager& recipes = *KNGameManager::OrdersManager()->Recipes();
    // The customer draws from the possible recipes, so for the moment the one dish is all that is owned.
    std::vector<std::pair<Ref<Recipe>, int>> owned;
    if (!dish.empty()) {
        for (const Ref<Recipe>& recipe : recipes.CurrentRecipes()->TotalRecipes()) {
            const bool isWanted = recipe->AssetName() == dish;
            owned.emplace_back(recipe, isWanted ? 1 : recipe->InventoryVarValue());
            recipe->SetInventoryVarValue(isWanted);
        }
        recipes.GetPossibleRecipes();
    }
    const Customer customer = Bring();
    UntilState(customer, CustomerState::Sitting);
    for (const auto& [recipe, count] : owned) recipe->SetInventoryVarValue(count);
    recipes.GetPossibleRecipes();
    return customer;
}

void RestaurantPlay::SendWave(int size) {
    KNGameManager::SessionManager()->CurrentSessionData()->SetWaveRemainingCustomers(size);
    Customers().StartRoutine(Customers().SpawnCustomerWave());
}

std::vector<RestaurantPlay::Customer> RestaurantPlay::UntilSeated(int count) {
    game.Until([&] { return Customers().CustomersWaiting() >= count; }, 30s);
    return Customers().customerControllers;
}

void RestaurantPlay::UntilOrderShows(Customer customer) {
    game.Until([&] { return customer->IdleBehaviour()->OrderReady(); }, 20s);
}

void RestaurantPlay::UntilState(Customer customer, CustomerState state, Driver::Duration limit) {
    game.Until([&] { return customer->State() == state; }, limit);
}

void RestaurantPlay::UntilEmpty() {
    game.Until([] { return Customers().totalCustomersInScene.empty() && SeatList().CheckIfRestaurantEmpty(); }, 60s);
}

void RestaurantPlay::TapOrder(Customer customer) {
    TapObject(*customer->Owner().Find("Balloon"));
}

void RestaurantPlay::TapObject(const GameObject& object) {
    for (const SeenObject& seen : game.Look()) {
        if (seen.object == &object) return game.Tap(seen.path);
    }
    throw DriverError(object.Path() + " is not in sight");
}
