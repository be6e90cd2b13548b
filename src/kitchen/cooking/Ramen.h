#pragma once

#include "kitchen/cooking/StackIngredients.h"

/// The ramen kitchen's bowl, whose spice band and noodles follow what is stacked.
class RamenBowl : public Component {
public:
    static void Describe(Schema<RamenBowl>& s);

    void OnCreate() override;

    bool ContainsIngredient(std::string_view name) const;
    bool ContainsBroth() const;
    void SetNoodles(Ref<SpriteRenderer> sprite) { noodles = sprite; }
    void UpdateVisuals();

private:
    void ToggleRedBand();
    void ChangeNoodles();
    /// The finished dish takes the bowl's place. Only what the bowl shows goes, for the station's own parts stop
    /// listening while their object is hidden, and would miss the next dish.
    void HideBowl() { ShowParts(false); }
    void ShowBowl();
    void ShowParts(bool shown) const;

    Ref<GameObject> redBand;
    Ref<Sprite> wetNoodles;
    Ref<Sprite> dryNoodles;
    Ref<KitchenManager> kitchenManager;
    Ref<RecipeValidation> recipeValidation;
    Ref<TapsToFinish> tapsToFinish;

    Ref<SpriteRenderer> noodles;
};

/// A stack whose bases all lie in one bowl, in a fixed order of layers.
class StackIngredientsRamen : public StackIngredients {
public:
    static void Describe(Schema<StackIngredientsRamen>& s);

    void ClearIngredients() override;
    /// The bases that it orders, and those that the bowl's look goes by, are ingredients or groups of its restaurant.
    void CheckContent(ContentCheck& check) override;
    void PopIngredient() override;

private:
    void AddBaseIngredient() override;
    void Create(Ref<GameObject> spawn, Vec2 pos, int sorting) override;

    Ref<RamenBowl> ramenBowl;
    /// Names of ingredients or of their groups, from the bottom up.
    std::vector<std::string> basesOrder;
};
