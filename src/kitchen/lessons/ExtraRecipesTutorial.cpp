/*
 * Runs the lessons for extra recipes: it picks the recipes to teach, shows pointing hands one by
 * one and records which lessons are done. TriggerNewRecipes marks recipes and switches the lesson
 * on; StartTutorialMask then chooses a set of hands and ShowHand and HideHand take turns through
 * it. SetRecipeAsFinished closes a lesson, and the active flag stays on while another is pending.
 */
#include "kitchen/lessons/ExtraRecipesTutorial.h"

#include "core/hub/SceneManagers.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"

void ExtraRecipesTutorial::Describe(Schema<ExtraRecipesTutorial>& s) {
    s.Field("extraRecipes", &ExtraRecipesTutorial::extraRecipes).Required();
    s.Field("extraRecipesTutorialActive", &ExtraRecipesTutorial::extraRecipesTutorialActive).Required();
    s.Field("HandsEX1", &ExtraRecipesTutorial::HandsEX1);
    s.Field("HandsEX2", &ExtraRecipesTutorial::HandsEX2);
    s.Field("HandsEX3", &ExtraRecipesTutorial::HandsEX3);
    s.Field("tutorialUI", &ExtraRecipesTutorial::tutorialUI).Required();
    s.Field("fullBackGround", &ExtraRecipesTutorial::fullBackGround).Required();
    s.Action("HideHand", &ExtraRecipesTutorial::HideHand);
}

void ExtraRecipesTutorial::OnCreate() {
    SetExtraRecipesTutorialActive(false);
    for (const Ref<Recipe>& recipe : extraRecipes) {
        // Takes back the mark of a lesson left unfinished, for TriggerNewRecipes skips recipes
        // that are already triggered.
        if (IsPending(recipe)) recipe->SetTriggered(false);
    }
}

bool ExtraRecipesTutorial::SameItem(const Ref<Recipe>& one, const Ref<Recipe>& other) {
    // Recipes match by the id of their inventory variable, so two different objects can be the
    // same item. A null on either side never matches.
    return one && other && one->InventoryVar().IdVariable() == other->InventoryVar().IdVariable();
}

bool ExtraRecipesTutorial::TriggerNewRecipes() {
    // A recipe bought before one of its ingredients waits for it: with that button locked, its lesson could not be
    // finished, and would take the place of a customer's order at every visit.
    const Ref<OrdersManager> orders = SceneManagers::Get<OrdersManager>();
    const auto canBeCooked = [&](const Ref<Recipe>& recipe) {
        // Without an orders manager or its ingredients no recipe counts as cookable, and nothing
        // is triggered.
        return orders && orders->Ingredients() && orders->Ingredients()->OwnsAll(recipe->Ingredients());
    };
    bool triggered = false;
    for (const Ref<Recipe>& recipe : extraRecipes) {
        // The value must be exactly 1; a recipe with any other value is passed over.
        if (recipe->InventoryVarValue() != 1 || recipe->Triggered() || recipe->Finished()) continue;
        if (!canBeCooked(recipe)) continue;
        recipe->SetTriggered(true);
        triggered = true;
    }
    if (!triggered) return false;
    SetExtraRecipesTutorialActive(true);
    tutorialUI->SetActive(true);
    return true;
}

RecipeList ExtraRecipesTutorial::PendingRecipes() const {
    RecipeList pending;
    // Keeps the order of `extraRecipes`.
    std::ranges::copy_if(extraRecipes, std::back_inserter(pending), &ExtraRecipesTutorial::IsPending);
    return pending;
}

void ExtraRecipesTutorial::StartTutorial(Ref<Recipe> recipe) {
    const auto teaches = [&](const Ref<Recipe>& extra) { return SameItem(extra, recipe) && IsPending(extra); };
    // Only ever switches the lesson on; a recipe that is not taught leaves the flag as it was.
    if (std::ranges::any_of(extraRecipes, teaches)) SetExtraRecipesTutorialActive(true);
}

const std::vector<Ref<GameObject>>& ExtraRecipesTutorial::Hands() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<Ref<GameObject>> none;
    switch (hands) {
        case 0: return HandsEX1;
        case 1: return HandsEX2;
        case 2: return HandsEX3;
        default: return none;
    }
}

void ExtraRecipesTutorial::StartTutorialMask(Ref<Recipe> recipe) {
    if (!ExtraRecipesTutorialActive()) return;
    handsIndex = 0;
    const int taught = std::min(static_cast<int>(extraRecipes.size()), kTaughtRecipes);
    for (int position = 0; position < taught; ++position) {
        // The recipe's position picks the set: position 1 gives HandsEX2.
        if (extraRecipes[position] == recipe && IsPending(recipe)) hands = position;
    }
    StartRoutine(ShowHand());
}

Routine ExtraRecipesTutorial::ShowHand() {
    if (!ExtraRecipesTutorialActive()) co_return;
    // The size is signed, so an empty list gives -1 and no index counts as last. With three hands,
    // index 2 is the last.
    const bool last = handsIndex == std::ssize(Hands()) - 1;
    co_await RealSeconds{last ? kLastHandSeconds : kHandSeconds};
    // The lesson may have ended during the wait, and the index may have moved, so both are looked
    // at again.
    if (!ExtraRecipesTutorialActive()) co_return;
    if (handsIndex < std::ssize(Hands()) && Hands()[handsIndex]) Hands()[handsIndex]->SetActive(true);
}

void ExtraRecipesTutorial::HideHand() {
    if (!ExtraRecipesTutorialActive()) return;
    const std::vector<Ref<GameObject>>& list = Hands();
    if (handsIndex < std::ssize(list)) {
        if (list[handsIndex]) list[handsIndex]->SetActive(false);
        ++handsIndex;
    }
    // With two hands, the first call moves the index to 1 and starts the second hand; the next
    // moves it to 2, the list's size, and takes the background away instead.
    if (handsIndex == std::ssize(list)) {
        fullBackGround->SetActive(false);
    } else {
        StartRoutine(ShowHand());
    }
}

void ExtraRecipesTutorial::SetRecipeAsFinished(Ref<Recipe> recipe, Callback<> onFinish) {
    for (const Ref<Recipe>& extra : extraRecipes) {
        // Requiring a pending lesson keeps a recipe cooked again later from running `onFinish` a
        // second time.
        if (!SameItem(extra, recipe) || !IsPending(extra)) continue;
        extra->SetFinished(true);
        FinishTutorial(onFinish);
    }
}

void ExtraRecipesTutorial::FinishTutorial(Callback<> onFinish) {
    const bool pending = std::ranges::any_of(extraRecipes, &ExtraRecipesTutorial::IsPending);
    SetExtraRecipesTutorialActive(pending);
    // While a lesson is pending, neither the background nor the callback is touched. An empty
    // callback also leaves the background as it is.
    if (pending || !onFinish) return;
    fullBackGround->SetActive(false);
    onFinish();
}
