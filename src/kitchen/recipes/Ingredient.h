#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/assets/Asset.h"

class Sprite;

/// The order of bases (`Base`, `Multi`) matters in a recipe; of extras (`Extra`, `Side`), only how many there are.
enum class IngredientType { Base, Multi, Extra, Side };

struct Ingredient {
    static void Describe(Schema<Ingredient>& s);

    bool IsExtra() const { return type == IngredientType::Extra || type == IngredientType::Side; }

    /// Its identity in every comparison.
    std::string name;
    /// As it lies on the stack.
    Ref<Sprite> sprite;
    Ref<Sprite> iconUI;
    /// Its item's id in the restaurant's `IngredientsInventory`.
    int inventoryID = 0;
    IngredientType type = IngredientType::Base;
    /// The group of a `Multi` one, such as "Broth", and its place there.
    std::string multiType;
    int multiIdx = 0;
    /// The name of its count variable.
    std::string inventoryVar;
};

/// One restaurant's ingredients, in the order that the kitchen's buttons count by.
class RestaurantIngredients : public Asset {
public:
    static void Describe(Schema<RestaurantIngredients>& s);

    const std::vector<Ingredient>& Ingredients() const { return ingredients; }
    eInventoryType IngredientsInventory() const { return ingredientsInventory; }
    /// -1 for a name that the list lacks.
    int IndexOf(std::string_view name) const;

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

private:
    eInventoryType ingredientsInventory = eInventoryType::Ingredients;
    std::vector<std::string> multiTypes;
    int totalIngredients = 0;
    std::vector<Ingredient> ingredients;
};
