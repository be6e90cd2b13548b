#pragma once

#include "engine/scene/Component.h"

#include "kitchen/recipes/Recipe.h"

class Canvas;
class ExtraRecipesTutorial;
class KitchenTutorial;
class OrdersInKitchen;
class PopupCookbook;
class TapsToFinish;
class TutorialRecipeCheck;

/// The root of a kitchen, which exists for one visit. It opens and reopens the preparing of dishes, and closes the
/// kitchen. See docs/kitchen.md.
class KitchenManager : public Component {
public:
    static void Describe(Schema<KitchenManager>& s);
    static inline PerApp<Event<>> OnClose;

    void OnCreate() override;
    /// The cookbook does not outlast the kitchen.
    void OnHidden() override;

    Ref<GameObject> Hand() const { return hand; }
    float DelayTimeTapHand() const { return delayTimeTapHand; }
    Vec2 OffsetHandPos() const { return offsetHandPos; }
    Ref<::OrdersInKitchen> OrdersInKitchen() const { return ordersInKitchen; }
    Ref<::TapsToFinish> TapsToFinish() const { return tapsToFinish; }
    /// A tutorial dictates the dishes of this visit: the first run's, or the kitchen's own lesson.
    bool DictatesRecipes() const;
    /// Those dishes, in the order in which they are taught; empty when no tutorial dictates.
    const RecipeList& DictatedRecipes() const;
    /// The kitchen has a lesson of its own, and it has not been given yet.
    bool IsTutorialActive() const;
    /// The lesson of a newly bought recipe runs.
    bool ExtraRecipesTutorialActive() const;
    /// Each may be empty: a kitchen need not have them.
    Ref<KitchenTutorial> Tutorial() const { return tutorial; }
    Ref<ExtraRecipesTutorial> ExtraRecipes() const { return extraRecipes; }
    Ref<TutorialRecipeCheck> RecipeCheck() const { return recipeCheck; }

    /// Shows the hint hand beside a point of the world.
    void PointHandAt(Vec2 position);
    void ResetPreparation() { OnResetPreparation.Raise(); }
    /// The entry and exit clips end in these two.
    void EnableStackingAfterIntro() { OnIntroDone.Raise(); }
    void DestroyKitchen();
    /// Shows the cookbook, unless a tutorial runs.
    void OpenCookBook();

    /// A new dish may be prepared.
    Event<> OnResetPreparation;
    Event<> OnIntroDone;

private:
    void SetCookingTablePosition();

    float delayTimeTapHand = 0;
    Ref<GameObject> hand;
    Vec2 offsetHandPos{0, 0};
    Ref<::OrdersInKitchen> ordersInKitchen;
    Ref<::TapsToFinish> tapsToFinish;
    float tabletPositionY = 0;
    float longPositionY = 0;

    Ref<Canvas> canvas;
    Ref<PopupCookbook> cachedPopup;
    Ref<KitchenTutorial> tutorial;
    Ref<ExtraRecipesTutorial> extraRecipes;
    Ref<TutorialRecipeCheck> recipeCheck;
};
