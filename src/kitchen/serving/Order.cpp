/*
 * Puts a recipe's picture together from one base sprite and the objects of its extras. Both kinds
 * of picture do this in `OnStart`, so `recipe` has to be set by then: the cooked dish takes it
 * from the kitchen's judge on creation, while the canvas picture is handed it through `SetRecipe`.
 */
#include "kitchen/serving/Order.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "kitchen/recipes/RecipeValidation.h"

void Order::Base::Describe(Schema<Base>& s) {
    s.Field("name", &Base::name).Required();
    s.Field("sprite", &Base::sprite).Required();
}

void Order::Extra::Describe(Schema<Extra>& s) {
    s.Field("name", &Extra::name).Required();
    s.Field("go", &Extra::go).Required();
}

void Order::Describe(Schema<Order>& s) {
    s.Field("bases", &Order::bases);
    s.Field("extras", &Order::extras);
    s.Field("recipe", &Order::recipe);
}

Ref<Sprite> Order::SetBase() const {
    // A kitchen whose every dish has a picture of its own names no bases.
    if (bases.empty()) return recipe->RecipeUI();
    Ref<Sprite> sprite;
    for (const Ingredient& ingredient : recipe->Ingredients()) {
        const auto base = std::ranges::find(bases, ingredient.name, &Base::name);
        // There is no early exit, so a later match replaces an earlier one. If rice and nori have
        // bases, a recipe of rice, nori, salmon shows nori's, since salmon has none to replace it.
        // With no match at all the sprite is null.
        if (base != bases.end()) sprite = base->sprite;
    }
    return sprite;
}

void Order::SetExtras() const {
    for (const Extra& extra : extras) {
        // Objects are only switched on here, so one that the recipe doesn't call for has to be off
        // beforehand to stay hidden.
        if (std::ranges::count(recipe->Ingredients(), extra.name, &Ingredient::name) > 0) extra.go->SetActive(true);
    }
}

void FinishedOrder::Describe(Schema<FinishedOrder>& s) {
    s.Extends<Order>();
    s.Field("baseSprites", &FinishedOrder::baseSprites);
}

void FinishedOrder::OnCreate() {
    // Taken at once, so that a tap in the dish's first frame finds its recipe.
    recipe = FindObjectOfType<RecipeValidation>()->PreparedRecipe();
}

void FinishedOrder::OnStart() {
    for (const Ref<SpriteRenderer>& renderer : baseSprites) renderer->sprite = SetBase();
    SetExtras();
}

void UIOrder::Describe(Schema<UIOrder>& s) {
    s.Extends<Order>();
    s.Field("baseImage", &UIOrder::baseImage);
}

void UIOrder::OnStart() {
    // The image is optional, and the extras are shown without it too.
    if (baseImage) baseImage->sprite = SetBase();
    SetExtras();
}
