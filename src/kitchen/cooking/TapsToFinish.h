#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "kitchen/cooking/TapSpeedRange.h"

class Animator;
class Collider;
class CookingParticles;
class Image;
class KitchenManager;
class RecipeValidation;
class TapsToFinishBar;

/// The cook station. A first tap on a stack that makes a recipe starts the cooking, and some more finish it.
class TapsToFinish : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<TapsToFinish>& s);

    void OnCreate() override;
    void OnStart() override { ResetValues(); }
    void OnHidden() override;
    void Tick() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// From the first valid tap until the dish is announced.
    bool IsFinishing() const { return isFinishing; }
    /// From the last tap until the dish is served or thrown away.
    bool OrderDone() const { return orderDone; }
    int CurrentTapsToFinish() const { return currentTapsToFinish; }

    /// Stops both loops, which the next dish may start again.
    void ForceResetAudios();
    /// Takes off one to three taps, by the speed of the tapping.
    void DecreaseTapsToFinish() { currentTapsToFinish -= static_cast<int>(speedRange) + 1; }
    Routine WaitToFinishOrder(float waitSeconds);

    Event<> OnFirstTap;
    Event<> OnOrderFinished;

private:
    void ResetValues();
    void ResetAfterDone();
    void StartCooking();
    void SetToFinish();
    void SetTapsSpeed();
    void ShowSpeed(TapSpeedRange speed);
    Routine SetSingleTapFX();
    void CallFinishOrder();

    int tapsToFinish = 8;
    float waitBeforeFinish = 0.7f;
    float decreaseSpeedTime = 0.5f;
    float decreaseSpeedRate = 0.5f;
    float increaseSpeedRate = 0.1f;
    Ref<TapsToFinishBar> finishBar;
    Ref<CookingParticles> cookingFX;
    Ref<RecipeValidation> recipeValidation;
    Ref<KitchenManager> kitchenManager;
    /// For the board's motion: a tap has counted, or the stack makes no recipe.
    WiredEvent<> onChop;
    WiredEvent<> onRefused;

    Ref<Collider> col;
    int taps = 0;
    int currentTapsToFinish = 0;
    float tapSpeed = 0;
    float timer = 0;
    TapSpeedRange speedRange = TapSpeedRange::Slow;
    bool canFinish = false;
    bool isFinishing = false;
    bool orderDone = false;
    /// Kept until the dish is done, so that each dish starts each loop at most once.
    std::uint64_t loopedCookingSFX = 0;
    std::uint64_t loopedSpeedSFX = 0;
};

/// The bar that shows how far a dish is cooked. Its "Exit" clip ends in `Hide`.
class TapsToFinishBar : public Component {
public:
    static void Describe(Schema<TapsToFinishBar>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnStart() override;

    /// Brings it in empty, even while it is still leaving.
    void Show();
    void Hide() { Owner().SetActive(false); }
    float GetFillAmmount() const;
    void FillBarWithTaps();
    Routine FillBarAndFinishOrder(float duration, Callback<> OnFinish);
    void ResetBar() { StartRoutine(WaitForReset()); }

private:
    Routine WaitForReset();

    Ref<Image> fill;
    Ref<GameObject> mainSpawn;
    float offsetY = 0.1f;
    Ref<TapsToFinish> tapsToFinish;

    Ref<Animator> anim;
};
