/*
 * Describes the ingredient data of a restaurant and completes it after loading. OnLoaded gives
 * each ingredient without a count variable a name built from its inventory, id and name, and
 * CheckContent and the ownership lookups elsewhere then work with that name.
 */
#include "kitchen/recipes/Ingredient.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

void Ingredient::Describe(Schema<Ingredient>& s) {
    s.Field("name", &Ingredient::name).Required();
    s.Field("sprite", &Ingredient::sprite).Required();
    s.Field("iconUI", &Ingredient::iconUI).Required();
    s.Field("inventoryID", &Ingredient::inventoryID);
    s.Field("type", &Ingredient::type);
    s.Field("multiType", &Ingredient::multiType);
    s.Field("multiIdx", &Ingredient::multiIdx);
    s.Field("inventoryVar", &Ingredient::inventoryVar);
}

void RestaurantIngredients::Describe(Schema<RestaurantIngredients>& s) {
    s.Field("ingredientsInventory", &RestaurantIngredients::ingredientsInventory);
    s.Field("multiTypes", &RestaurantIngredients::multiTypes);
    s.Field("ingredients", &RestaurantIngredients::ingredients).Required();
}

void RestaurantIngredients::OnLoaded() {
    totalIngredients = static_cast<int>(ingredients.size());
    for (Ingredient& ingredient : ingredients) {
        // A name set in the data wins. Otherwise id 4 and name "Bun" in the inventory Ingredients
        // give "Ingredients_4_Bun", so renaming such an ingredient also changes its variable.
        if (!ingredient.inventoryVar.empty()) continue;
        ingredient.inventoryVar =
            fmt::format("{}_{}_{}", EnumName(ingredientsInventory), ingredient.inventoryID, ingredient.name);
    }
}

void RestaurantIngredients::CheckContent(ContentCheck& check) {
    for (const Ingredient& ingredient : ingredients) {
        // The inventory is part of the noted name, so equal variable names in two inventories stay
        // distinct.
        check.NoteName("variable", EnumName(ingredientsInventory) + ":" + ingredient.inventoryVar, DefinedAt());
    }
}

int RestaurantIngredients::IndexOf(std::string_view name) const {
    // The first match counts; a later ingredient with the same name is never found.
    const auto found = std::ranges::find(ingredients, name, &Ingredient::name);
    return found == ingredients.end() ? -1 : static_cast<int>(found - ingredients.begin());
}
