/*
 * Keeps the look of the ramen bowl in step with the dish. The bowl reads the current order to
 * decide on the red band and on wet or dry noodles, while the stacking class hands it the renderer
 * of the stacked noodles and asks for an update after each change. The stacking class also sets
 * the drawing order of base ingredients from a configured list, and checks that the names used
 * here exist in the restaurant's data.
 */
#include "kitchen/cooking/Ramen.h"

#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/recipes/RecipeValidation.h"

namespace {

// The first two are compared with an ingredient's name, and the last with its multiType.
constexpr std::string_view kNoodle = "Noodle";
constexpr std::string_view kSpice = "Spice";
constexpr std::string_view kBroth = "Broth";

}  // namespace

void RamenBowl::Describe(Schema<RamenBowl>& s) {
    s.Field("redBand", &RamenBowl::redBand).Required();
    s.Field("wetNoodles", &RamenBowl::wetNoodles).Required();
    s.Field("dryNoodles", &RamenBowl::dryNoodles).Required();
    s.Field("kitchenManager", &RamenBowl::kitchenManager).Required();
    s.Field("recipeValidation", &RamenBowl::recipeValidation).Required();
    s.Field("tapsToFinish", &RamenBowl::tapsToFinish).Required();
}

void RamenBowl::OnCreate() {
    tapsToFinish->OnOrderFinished.Add(this, &RamenBowl::HideBowl);
    kitchenManager->OnResetPreparation.Add(this, &RamenBowl::ShowBowl);
}

bool RamenBowl::ContainsIngredient(std::string_view name) const {
    return std::ranges::count(recipeValidation->currentOrder, name, &Ingredient::name) > 0;
}

// Looks at the group, so a broth of whatever name counts.
bool RamenBowl::ContainsBroth() const {
    return std::ranges::count(recipeValidation->currentOrder, kBroth, &Ingredient::multiType) > 0;
}

// ShowParts switches on every child, so the update has to come second: it hides a red band among
// them again when the order has no spice.
void RamenBowl::ShowBowl() {
    ShowParts(true);
    UpdateVisuals();
}

void RamenBowl::ShowParts(bool shown) const {
    for (const Ref<GameObject>& part : Owner().Children()) part->SetActive(shown);
}

void RamenBowl::UpdateVisuals() {
    ToggleRedBand();
    ChangeNoodles();
}

void RamenBowl::ToggleRedBand() {
    redBand->SetActive(ContainsIngredient(kSpice));
}

// The renderer comes from the stack and the ingredient from the order, and both must be there.
// Since the sprite is chosen anew at each update, broth that joins the order after the noodles
// still turns them wet.
void RamenBowl::ChangeNoodles() {
    if (noodles && ContainsIngredient(kNoodle)) noodles->sprite = ContainsBroth() ? wetNoodles : dryNoodles;
}

void StackIngredientsRamen::Describe(Schema<StackIngredientsRamen>& s) {
    s.Extends<StackIngredients>();
    s.Field("ramenBowl", &StackIngredientsRamen::ramenBowl).Required();
    s.Field("basesOrder", &StackIngredientsRamen::basesOrder);
}

// The place in basesOrder gives the sorting: the first entry gets 1 and the third gets 3. An entry
// may be a name or a group. An ingredient that matches none gets the number after the last, so
// with three entries it gets 4.
void StackIngredientsRamen::AddBaseIngredient() {
    const auto layer = std::ranges::find_if(basesOrder, [&](const std::string& entry) {
        return entry == currentIngredient.name || entry == currentIngredient.multiType;
    });
    Create(mainSpawn, mainSpawn->Position(), 1 + static_cast<int>(layer - basesOrder.begin()));
    ramenBowl->UpdateVisuals();
}

// The base call comes first, because the check and the renderer concern what it has just created.
void StackIngredientsRamen::Create(Ref<GameObject> spawn, Vec2 pos, int sorting) {
    StackIngredients::Create(spawn, pos, sorting);
    if (Created() && currentIngredient.name == kNoodle) ramenBowl->SetNoodles(currentIngredientRend);
}

// The name must be read before the base method removes the entry, and the count guards against
// looking at the back of an empty stack. The visuals are updated last, once the stack has changed.
void StackIngredientsRamen::PopIngredient() {
    if (Stacked() > 0 && stackedIngredients.back().ingredient.name == kNoodle) ramenBowl->SetNoodles({});
    StackIngredients::PopIngredient();
    ramenBowl->UpdateVisuals();
}

// The bowl lets go of the renderer before the update, so that ChangeNoodles does not touch noodles
// that have been cleared away.
void StackIngredientsRamen::ClearIngredients() {
    StackIngredients::ClearIngredients();
    ramenBowl->SetNoodles({});
    ramenBowl->UpdateVisuals();
}

// Without a restaurant there is nothing to compare with, so the check passes over it. A name is
// known if it is an ingredient's own name or its group.
void StackIngredientsRamen::CheckContent(ContentCheck& check) {
    const Ref<RestaurantIngredients>& restaurant = RestaurantData();
    if (!restaurant) return;
    const auto isKnown = [&](std::string_view name) {
        return std::ranges::any_of(restaurant->Ingredients(), [&](const Ingredient& ingredient) {
            return ingredient.name == name || ingredient.multiType == name;
        });
    };
    // The names fixed in the code are checked along with the configured ones, because a renamed
    // ingredient would otherwise just stop changing the bowl, with no error.
    std::vector<std::string_view> names{kNoodle, kSpice, kBroth};
    names.insert(names.end(), basesOrder.begin(), basesOrder.end());
    for (const std::string_view name : names) {
        if (!isKnown(name)) check.Problem(*this, fmt::format("its restaurant has no ingredient or group \"{}\"", name));
    }
}
