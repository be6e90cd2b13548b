#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Collider;
class CookingParticles;
class KitchenManager;
class RestaurantIngredients;
class SpriteMask;
class StackIngredients;
class TapsToFinish;

/// An ingredient button: a few uses, shown as portions that run out, and then a cooldown.
class GameIngredient : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<GameIngredient>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;

    void EnableStacking() { canStack = true; }
    /// In the first run this also takes the finger off the cooking step's hand, whose target takes no more.
    void DisableStacking();

private:
    void LockIngredient();
    void UseIngredient();
    void DecreaseIngredientsVisual();
    void SetCooldown();
    Routine SetTimerCooldown(float duration);
    void ShowSteps(bool shown);

    Ref<RestaurantIngredients> data;
    int selectedIngredient = 0;
    VariableRef inventoryVar;
    PersistentVariable<int> levelVar;
    Ref<GameObject> blocked;
    Ref<GameObject> cooldownTimer;
    Ref<SpriteMask> timerMask;
    /// In the order in which they go.
    std::vector<Ref<GameObject>> steps;
    Ref<KitchenManager> kitchenManager;
    Ref<StackIngredients> stackIngredients;
    Ref<TapsToFinish> tapsToFinish;
    Ref<CookingParticles> cookingFX;
    /// For the button's own motion: it was tapped, or has all its uses again.
    WiredEvent<> onBounce;

    Ref<Collider> col;
    bool canStack = true;
    /// As they stand, these are the first run's, which does not read the tables.
    int maxIngredientUses = 3;
    float cooldownTime = 1.5f;
    int currentUses = 0;
    int usesToDecrease = 0;
    int stepsIdx = 0;
};
