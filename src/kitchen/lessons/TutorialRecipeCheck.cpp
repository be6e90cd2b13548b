/*
 * Compares each tapped ingredient with the next one of the dictated dish, and either stacks it or
 * plays a refusal sound. SetRecipe picks the dish at recipeIdx, CheckIngredient counts the
 * accepted ingredients in addedIngs, and SetAfterFinished resets that count and moves to the next
 * dish. Accepted taps and finished dishes also move the kitchen's own tutorial on by one hand
 * while it is active.
 */
#include "kitchen/lessons/TutorialRecipeCheck.h"

#include "core/tutorial/FirstRun.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/lessons/KitchenTutorial.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/Recipe.h"
#include "ui/audio/Sounds.h"

void TutorialRecipeCheck::Describe(Schema<TutorialRecipeCheck>& s) {
    s.Field("data", &TutorialRecipeCheck::data).Required();
    s.Field("stackIngredients", &TutorialRecipeCheck::stackIngredients).Required();
    s.Field("kitchenManager", &TutorialRecipeCheck::kitchenManager).Required();
}

void TutorialRecipeCheck::SetRecipe() {
    if (recipeIdx >= kMostRecipes) return;
    const RecipeList& dictated = kitchenManager->DictatedRecipes();
    // A list that is too short, or an empty entry, leaves the previous dish current: with two
    // dictated dishes, index 2 keeps the second.
    if (recipeIdx < std::ssize(dictated) && dictated[recipeIdx]) currentRecipe = dictated[recipeIdx];
    if (currentRecipe) Log::Info("Current Recipe: {}", currentRecipe->AssetName());
}

void TutorialRecipeCheck::CheckIngredient(int selectedIdx) {
    ingredientCreated = false;
    const std::vector<Ingredient>& ingredients = data->Ingredients();
    const bool known = selectedIdx >= 0 && selectedIdx < std::ssize(ingredients);
    // The tap must match by name the ingredient at position addedIngs, so the order counts for
    // extras too. Once a dish of three has all three, addedIngs is 3 and every tap is refused
    // until SetAfterFinished.
    const bool fits = known && currentRecipe && addedIngs < std::ssize(currentRecipe->Ingredients()) &&
                      ingredients[selectedIdx].name == currentRecipe->Ingredients()[addedIngs].name;
    if (!fits) return Sounds::Play(Sounds::kNoIngredient);

    stackIngredients->AddToStack(selectedIdx);
    ingredientCreated = true;
    ++addedIngs;
    if (!FirstRun::IsFinished()) FirstRun::CallHideHandEvent();
    if (kitchenManager->IsTutorialActive()) kitchenManager->Tutorial()->ShowTappyHand();
}

void TutorialRecipeCheck::SetAfterFinished() {
    addedIngs = 0;
    ++recipeIdx;
    SetRecipe();
    if (kitchenManager->IsTutorialActive()) kitchenManager->Tutorial()->ShowTappyHand();
}
