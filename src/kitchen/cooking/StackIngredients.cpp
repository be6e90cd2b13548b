/*
 * Builds the dish on the board out of pooled objects and keeps the recipe check in step with it.
 * AddToStack picks the ingredient; a base goes on the pile, while an extra or side goes to the
 * next point of its own list, and both ways end in Create. Create and ReturnNewest change
 * `stackedIngredients` and the validation's `currentOrder` together, so the last entry of both is
 * the same item. Validate then sets or clears the sparkles after an addition or a pop.
 */
#include "kitchen/cooking/StackIngredients.h"

#include "core/pooling/GOPooler.h"
#include "engine/assets/ContentName.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/recipes/RecipeValidation.h"
#include "ui/audio/Sounds.h"

namespace {

const ContentName kPool{"pool", "ingredients"};
constexpr float kLayerHeight = 0.4f;
constexpr int kSideSorting = 9;
constexpr int kExtraSorting = 10;

}  // namespace

void StackIngredients::Describe(Schema<StackIngredients>& s) {
    s.Field("restaurantData", &StackIngredients::restaurantData).Required();
    s.Field("mainSpawn", &StackIngredients::mainSpawn).Required();
    s.Field("extrasSpawns", &StackIngredients::extrasSpawns);
    s.Field("sidesSpawns", &StackIngredients::sidesSpawns);
    s.Field("maxBases", &StackIngredients::maxBases);
    s.Field("maxExtras", &StackIngredients::maxExtras);
    s.Field("maxSides", &StackIngredients::maxSides);
    s.Field("recipeValidation", &StackIngredients::recipeValidation).Required();
    s.Field("tapsToFinish", &StackIngredients::tapsToFinish).Required();
    s.Field("cookingFX", &StackIngredients::cookingFX).Required();
    s.Field("kitchenManager", &StackIngredients::kitchenManager).Required();
    s.Action("PopIngredient", &StackIngredients::PopIngredient);
}

void StackIngredients::OnCreate() {
    // Read once: the heights of later bases count from this point, even if the spawn object moves.
    startPos = mainSpawn->Position();
    // The pointer names a virtual method, so a derived stack's own ClearIngredients is the one
    // that runs.
    ListenWhileShown(tapsToFinish->OnOrderFinished, &StackIngredients::ClearIngredients);
}

int StackIngredients::CountOf(IngredientType type) const {
    const auto isOfType = [&](const IngredientItem& item) { return item.ingredient.type == type; };
    return static_cast<int>(std::ranges::count_if(stackedIngredients, isOfType));
}

void StackIngredients::AddToStack(int idx) {
    // Stays false when there is no room or the pool gives no object, and the refusal sound then
    // plays.
    created = false;
    currentIngredient = restaurantData->Ingredients().at(idx);
    if (currentIngredient.type == IngredientType::Side) {
        AddBeside(sidesSpawns, maxSides, kSideSorting);
    } else if (currentIngredient.type == IngredientType::Extra) {
        AddBeside(extrasSpawns, maxExtras, kExtraSorting);
    } else if (BasesAdded() < maxBases) {
        AddBaseIngredient();
    }
    Sounds::Play(created ? Sounds::kIngredientTap : Sounds::kNoIngredient);
}

void StackIngredients::AddBaseIngredient() {
    // Height counts bases alone, but sorting counts every item: with two bases and one extra
    // placed, the next base lies 0.8 above `startPos` with sorting order 4.
    Create(mainSpawn, startPos + Vec2(0, kLayerHeight * static_cast<float>(BasesAdded())), Stacked() + 1);
}

void StackIngredients::AddBeside(const std::vector<Ref<GameObject>>& spawns, int most, int sorting) {
    // The count doubles as the index of the next free point: with one side placed, the next goes
    // to `spawns.at(1)`. As `at` throws past the end, each list needs at least as many points as
    // its maximum.
    const int added = CountOf(currentIngredient.type);
    if (added < most) Create(spawns.at(added), spawns.at(added)->Position(), sorting);
}

void StackIngredients::Create(Ref<GameObject> spawn, Vec2 pos, int sorting) {
    const Ref<GameObject> object = GOPooler::Instance()->SpawnFromPool(kPool, pos, spawn);
    if (!object) return;
    // The pile may be in mid-squash, which the object must not keep.
    object->SetLocalScale({1, 1});
    currentIngredientRend = object->GetComponentInChildren<SpriteRenderer>();
    currentIngredientRend->sprite = currentIngredient.sprite;
    currentIngredientRend->sortingOrder = sorting;
    created = true;
    stackedIngredients.push_back({currentIngredient, object});
    recipeValidation->currentOrder.push_back(currentIngredient);
    Validate();
}

void StackIngredients::Validate() {
    if (!recipeValidation->RecipeIsValid()) return cookingFX->ClearParticles();
    cookingFX->SetSparklesParticles();
}

void StackIngredients::PopIngredient() {
    if (stackedIngredients.empty()) return;
    ReturnNewest();
    Validate();
    Log::Debug("Removed type {}", EnumName(currentIngredient.type));
    Log::Debug("Recipe count {}", recipeValidation->currentOrder.size());
}

void StackIngredients::ClearIngredients() {
    while (!stackedIngredients.empty()) ReturnNewest();
}

// The stack must not be empty, which both callers check first.
void StackIngredients::ReturnNewest() {
    // Held in a local, because `pop_back` destroys the entry that refers to the object.
    const Ref<GameObject> object = stackedIngredients.back().ingredientObject;
    stackedIngredients.pop_back();
    recipeValidation->currentOrder.pop_back();
    object->SetParent({}, false);
    GOPooler::Instance()->ReturnToPool(kPool, object);
}
