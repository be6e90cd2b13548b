/*
 * Records which customer waits for which dish, and hands the waiting orders to balloons in the
 * order they came. New orders go to the end of the list, MatchBalloonOrder marks the first untaken
 * one as showed, and that order stays in the list until it is removed.
 */
#include "kitchen/orders/OrdersManager.h"

#include "engine/App.h"
#include "engine/base/Random.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/RecipeManager.h"

void CustomerOrder::AssingBalloon(Ref<GameObject> balloon) {
    balloonRecipe = balloon;
    // This flag takes the order out of MatchBalloonOrder's search, and nothing in the class sets
    // it back.
    showed = true;
}

void OrdersManager::Describe(Schema<OrdersManager>& s) {
    s.Field("ingredientsManager", &OrdersManager::ingredientsManager).Required();
    s.Field("recipeManager", &OrdersManager::recipeManager).Required();
}

bool OrdersManager::RequirePossibleRecipe() const {
    if (recipeManager->PossibleRecipes().empty()) Log::Fault("a customer wants to order, but nothing can be cooked");
    return !recipeManager->PossibleRecipes().empty();
}

Ref<Recipe> OrdersManager::CreateSingleOrder(Ref<CustomerController> customer) {
    if (!RequirePossibleRecipe()) return nullptr;
    const Ref<Recipe> recipe = Chance().Pick(recipeManager->PossibleRecipes());
    // During a tutorial the customer still gets a dish to show, but no order enters the list.
    if (!isFirstTime) customerOrders.push_back(std::make_shared<CustomerOrder>(recipe, customer));
    return recipe;
}

Ref<Recipe> OrdersManager::CreateSingleOrderSelfServe(Ref<CustomerController> /*customer*/) {
    return RequirePossibleRecipe() ? recipeManager->PossibleRecipes().front() : nullptr;
}

void OrdersManager::RemoveOrdersOf(Ref<CustomerController> customer) {
    // Orders already on a balloon go as well. Whoever still holds an OrderRef keeps that order
    // alive, though it is no longer listed.
    std::erase_if(customerOrders, [&](const OrderRef& order) { return order->Customer() == customer; });
}

OrderRef OrdersManager::MatchBalloonOrder(Ref<GameObject> balloon) {
    // With showed flags of true, false, false, the second order is taken.
    const auto oldest = std::ranges::find(customerOrders, false, &CustomerOrder::Showed);
    if (oldest == customerOrders.end()) return nullptr;
    (*oldest)->AssingBalloon(balloon);
    return *oldest;
}

bool OrdersManager::AreThereAnyOrders() const {
    // An empty list counts as all showed, so the answer is then false.
    return !std::ranges::all_of(customerOrders, &CustomerOrder::Showed);
}
