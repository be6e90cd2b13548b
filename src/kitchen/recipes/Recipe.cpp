/*
 * Loads dishes, and the bundles that group them, in two steps: `Describe` names the fields that
 * data gives, and `OnLoaded` derives the rest from them. A recipe turns its ingredient names into
 * entries of its restaurant's list, and a restaurant's asset turns a bundle path into recipes.
 * `CheckContent` reports what loading passes over in silence.
 */
#include "kitchen/recipes/Recipe.h"

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void Recipe::Describe(Schema<Recipe>& s) {
    s.Field("restaurantData", &Recipe::restaurantData).Required();
    s.Field("isSide", &Recipe::isSide);
    s.Field("orderPath", &Recipe::orderPath).Names("asset");
    s.Field("finishedOrderPath", &Recipe::finishedOrderPath).Names("asset");
    s.Field("inventoryVar", &Recipe::inventoryVar).Required();
    s.Field("recipeLevel", &Recipe::recipeLevel).Required();
    s.Field("triggered", &Recipe::triggered);
    s.Field("finished", &Recipe::finished);
    s.Field("recipeSprite", &Recipe::recipeSprite).Required();
    s.Field("recipeUI", &Recipe::recipeUI);
    s.Field("ingredients", &Recipe::ingredientNames).Required();
    s.Field("Key", &Recipe::Key).Names("string");
}

void Recipe::OnLoaded() {
    if (!restaurantData) return;
    for (const std::string& name : ingredientNames) {
        const int index = restaurantData->IndexOf(name);
        // An unknown name is skipped, so `idxs` and `ingredients` stay in step but can be shorter
        // than `ingredientNames`. If the restaurant lists B, A and the recipe names A, X, B,
        // `idxs` becomes 1, 0 and the total is 2.
        if (index < 0) continue;
        idxs.push_back(index);
        ingredients.push_back(restaurantData->Ingredients()[index]);
    }
    totalIngredients = static_cast<int>(ingredients.size());
}

void Recipe::CheckContent(ContentCheck& check) {
    for (const std::string& name : ingredientNames) {
        // Without restaurant data there is no list to hold the names against, so none is reported.
        if (restaurantData && restaurantData->IndexOf(name) < 0) {
            check.Problem(*this, fmt::format("its restaurant has no ingredient \"{}\"", name));
        }
    }
}

void RestaurantRecipes::Describe(Schema<RestaurantRecipes>& s) {
    s.Field("store", &RestaurantRecipes::store).Required();
    s.Field("recipes", &RestaurantRecipes::recipes).Names("asset").Required();
}

void RestaurantRecipes::OnLoaded() {
    totalRecipes = Assets().LoadAll<Recipe>(recipes);
}

void RestaurantRecipes::CheckContent(ContentCheck& check) {
    if (totalRecipes.empty()) check.Problem(*this, fmt::format("\"{}\" declares no recipe", recipes));
}
