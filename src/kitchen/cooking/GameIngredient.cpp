/*
 * Runs an ingredient button from the tap to the refill. A tap goes to the tutorial's recipe check
 * or straight to the stack, and costs a use if the stack grew; the last use starts a cooldown,
 * whose end restores everything. Two separate locks hold taps back: canStack, which answers with a
 * sound, and the collider, which is off during a cooldown or for an ingredient that is not owned.
 * The counters of uses and portions belong to one round and are reset together.
 */
#include "kitchen/cooking/GameIngredient.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialLead.h"
#include "engine/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteMask.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/lessons/TutorialRecipeCheck.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr float kEmptyCutoff = 0.001f;

// The OrdersManager must be available from SceneManagers by the time a button starts, since
// OnStart comes here in the first run too.
IngredientsManager& Pantry() {
    return *SceneManagers::Get<OrdersManager>()->Ingredients();
}

}  // namespace

void GameIngredient::Describe(Schema<GameIngredient>& s) {
    s.Field("data", &GameIngredient::data).Required();
    s.Field("selectedIngredient", &GameIngredient::selectedIngredient);
    s.Field("inventoryVar", &GameIngredient::inventoryVar).Required();
    s.Field("levelVar", &GameIngredient::levelVar).Required();
    s.Field("blocked", &GameIngredient::blocked).Required();
    s.Field("cooldownTimer", &GameIngredient::cooldownTimer).Required();
    s.Field("timerMask", &GameIngredient::timerMask).Required();
    s.Field("steps", &GameIngredient::steps).Required();
    s.Field("kitchenManager", &GameIngredient::kitchenManager).Required();
    s.Field("stackIngredients", &GameIngredient::stackIngredients).Required();
    s.Field("tapsToFinish", &GameIngredient::tapsToFinish).Required();
    s.Field("cookingFX", &GameIngredient::cookingFX).Required();
    s.Field("onBounce", &GameIngredient::onBounce);
}

void GameIngredient::OnCreate() {
    col = GetComponent<Collider>();
    // Stacking begins closed, whatever the field's initial value. The end of the intro or a reset
    // opens it, and the first finishing tap or the disabling of the kitchen closes it again.
    DisableStacking();
    ListenWhileShown(kitchenManager->OnIntroDone, &GameIngredient::EnableStacking);
    ListenWhileShown(kitchenManager->OnResetPreparation, &GameIngredient::EnableStacking);
    ListenWhileShown(tapsToFinish->OnFirstTap, &GameIngredient::DisableStacking);
    ListenWhileShown(*OrdersInKitchen::OnDisableKitchenFunctionality, &GameIngredient::DisableStacking);
}

void GameIngredient::DisableStacking() {
    canStack = false;
    if (FirstRun::IsFinished()) return;
    if (const Ref<TutorialLead> tutorial = TutorialLead::Find()) tutorial->DisableCookingHand();
}

void GameIngredient::OnStart() {
    if (FirstRun::IsFinished()) {
        if (const auto button = Pantry().GetIngredientData(inventoryVar, levelVar)) {
            maxIngredientUses = button->uses;
            cooldownTime = button->refreshRate;
        }
    }
    LockIngredient();
}

// Locks the button just when the ingredient is not owned. Ownership is read once, at the start,
// and nothing in this class lifts the lock later.
void GameIngredient::LockIngredient() {
    if (Pantry().Owns(data->Ingredients().at(selectedIngredient))) return;
    ShowSteps(false);
    blocked->SetActive(true);
    col->SetEnabled(false);
    SetEnabled(false);
}

void GameIngredient::OnPointerClick(const PointerEvent& /*event*/) {
    if (!canStack) return Sounds::Play(Sounds::kNoIngredient);
    if (const Ref<ExtraRecipesTutorial> lesson = kitchenManager->ExtraRecipes()) lesson->HideHand();
    // Neither path below reports whether it took the ingredient, so the size of the stack before
    // and after tells. A refused ingredient still gets the effect and the bounce, but costs no
    // use.
    const int stackedBefore = stackIngredients->Stacked();
    if (kitchenManager->DictatesRecipes() && kitchenManager->RecipeCheck()) {
        kitchenManager->RecipeCheck()->CheckIngredient(selectedIngredient);
    } else {
        stackIngredients->AddToStack(selectedIngredient);
    }
    cookingFX->SetBasicTapParticles();
    onBounce.Raise();
    if (stackIngredients->Stacked() > stackedBefore) UseIngredient();
}

// currentUses runs up to the cooldown, while usesToDecrease starts again whenever a portion
// disappears.
void GameIngredient::UseIngredient() {
    ++currentUses;
    ++usesToDecrease;
    DecreaseIngredientsVisual();
    if (currentUses >= maxIngredientUses) SetCooldown();
}

// With three portions and 6 uses, per is ceil(5 / 2) = 3. The first portion goes at the third use,
// the second after 6 - 3 - 1 = 2 more, at the fifth, and the last at the sixth, just as the
// cooldown starts.
void GameIngredient::DecreaseIngredientsVisual() {
    const int left = static_cast<int>(steps.size()) - stepsIdx;
    if (left <= 0) return;
    // More than one portion left means at least two in the list, so the division below never has a
    // zero divisor.
    if (left > 1) {
        // The last portion stands for one use, and the others share the rest.
        const int per = static_cast<int>(std::ceil((maxIngredientUses - 1.0) / (std::ssize(steps) - 1.0)));
        if (usesToDecrease != (left == 2 ? maxIngredientUses - per - 1 : per)) return;
    }
    steps[stepsIdx++]->SetActive(false);
    usesToDecrease = 0;
}

// The collider is switched off and canStack is left alone, since kitchen events may change that
// flag while the cooldown runs.
void GameIngredient::SetCooldown() {
    ShowSteps(false);
    cooldownTimer->SetActive(true);
    col->SetEnabled(false);
    timerMask->alphaCutoff = kEmptyCutoff;
    StartRoutine(SetTimerCooldown(cooldownTime));
}

// The cutoff rises evenly: halfway through 1.5 seconds it is about 0.5. The last frame may
// overshoot, hence the limit of 1. A duration of zero skips the loop and refills at once.
Routine GameIngredient::SetTimerCooldown(float duration) {
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        timerMask->alphaCutoff = std::lerp(kEmptyCutoff, 1.0f, std::min(t / duration, 1.0f));
        co_await NextFrame{};
    }
    timerMask->alphaCutoff = 1;
    // All three must go back before the next tap. With stepsIdx still at the end of the list, no
    // portion would disappear in the next round.
    currentUses = 0;
    usesToDecrease = 0;
    stepsIdx = 0;
    cooldownTimer->SetActive(false);
    col->SetEnabled(true);
    ShowSteps(true);
    onBounce.Raise();
}

void GameIngredient::ShowSteps(bool shown) {
    for (const Ref<GameObject>& step : steps) step->SetActive(shown);
}
