#pragma once

#include "engine/scene/Component.h"

class CustomerController;
class IngredientsManager;
class Recipe;
class RecipeManager;

/// One dish that is waited for. Orders are told apart by identity, never by their recipe.
class CustomerOrder {
public:
    CustomerOrder(Ref<::Recipe> recipe, Ref<CustomerController> customer) : recipe(recipe), customer(customer) {}

    Ref<::Recipe> Recipe() const { return recipe; }
    /// Empty for a tutorial's order.
    Ref<CustomerController> Customer() const { return customer; }
    Ref<GameObject> BalloonRecipe() const { return balloonRecipe; }
    /// A kitchen balloon has taken it.
    bool Showed() const { return showed; }

    void AssingBalloon(Ref<GameObject> balloon);

private:
    Ref<::Recipe> recipe;
    Ref<CustomerController> customer;
    Ref<GameObject> balloonRecipe;
    bool showed = false;
};

using OrderRef = std::shared_ptr<CustomerOrder>;

/// Keeps the open orders: the dining room adds and withdraws them, and the kitchen serves or rejects them.
class OrdersManager : public Component {
public:
    static void Describe(Schema<OrdersManager>& s);

    Ref<IngredientsManager> Ingredients() const { return ingredientsManager; }
    Ref<RecipeManager> Recipes() const { return recipeManager; }
    /// Oldest first. The kitchen changes the list itself.
    std::vector<OrderRef>& CustomerOrders() { return customerOrders; }

    /// Draws the customer's dish, and records its order unless `IsFirstTime`. With no possible recipe, both of these
    /// are a fault and give none.
    Ref<Recipe> CreateSingleOrder(Ref<CustomerController> customer);
    /// Always the first possible recipe. It is not recorded, for it never reaches the kitchen.
    Ref<Recipe> CreateSingleOrderSelfServe(Ref<CustomerController> customer);
    void RemoveOrdersOf(Ref<CustomerController> customer);

    /// Gives the balloon the oldest order that none has taken; null when there is none.
    OrderRef MatchBalloonOrder(Ref<GameObject> balloon);
    /// Whether one is left for a balloon to take.
    bool AreThereAnyOrders() const;

    /// The kitchen is cooking a tutorial's orders, and takes no others.
    bool IsFirstTime() const { return isFirstTime; }
    void SetFirstWave(bool state) { isFirstTime = state; }

private:
    bool RequirePossibleRecipe() const;

    Ref<IngredientsManager> ingredientsManager;
    Ref<RecipeManager> recipeManager;

    std::vector<OrderRef> customerOrders;
    bool isFirstTime = false;
};
