#pragma once

#include "ui/popups/ModalPopup.h"

class Animator;
class DecorationItemManager;
class Image;
class Recipe;
class Sprite;
class Text;

/// One restaurant's recipes, for the cookbook.
struct CookBookRecipes {
    std::string Restaurant;
    std::vector<Ref<Recipe>> Recipes;
};

/// The cookbook, "PopUp_CookBook", opened from the kitchen: the current restaurant's owned recipes, and for the one
/// selected its ingredients and the order it makes, beside the extras that the player owns. It is rebuilt at every
/// showing, so a recipe bought since the last one is there; the selection is kept within a restaurant while its
/// recipe stays owned, and otherwise falls to the first owned one. Outside the kitchen it closes itself at once.
/// Its recipes are the restaurant's, as the kitchen cooks them, each in the row of its place in that list.
class PopupCookbook : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupCookbook>& s);

    void OnShown() override;

    void LoadRecipes();
    void ClearRecipes();
    void LoadIngredients();
    void SelectRecipe(int index);
    /// The recipe rows' tap.
    void ChangeRecipe(int index);

    /// -1 when no recipe is owned.
    int CurrentIndexRecipe() const { return currentIndexRecipe; }
    const std::vector<Ref<DecorationItemManager>>& RecipeRows() const { return recipesManager; }
    const std::vector<Ref<DecorationItemManager>>& IngredientRows() const { return ingredientsIcons; }
    const std::vector<Ref<DecorationItemManager>>& ExtraRows() const { return extrasIcons; }
    /// The preview of each recipe row; empty for a recipe not owned.
    const std::vector<Ref<GameObject>>& Previews() const { return previewRecipes; }

    void CheckContent(ContentCheck& check) override;

private:
    void TakeRecipesFromTheMenus();
    const std::vector<Ref<Recipe>>& CurrentRecipes() const;
    bool IsShownRow(int index) const;
    void ClearIngredients();
    static void ShowRow(DecorationItemManager& row, Ref<Sprite> sprite, const std::string& label);

    /// Each restaurant's recipes, taken from its menu at every showing.
    std::vector<CookBookRecipes> recipesData;
    std::vector<Ref<DecorationItemManager>> recipesManager;
    std::vector<Ref<DecorationItemManager>> ingredientsIcons;
    std::vector<Ref<DecorationItemManager>> extrasIcons;
    /// The extras' heading and cells, shown only when the player owns an extra.
    Ref<GameObject> extrasRow;
    std::vector<Ref<Animator>> itemAnimators;
    Ref<Text> titleRecipe;
    Ref<GameObject> IconRecipe;
    float ScalePreview = 1;

    int currentScene = -1;
    int currentIndexRecipe = -1;
    std::vector<Ref<GameObject>> previewRecipes;
};
