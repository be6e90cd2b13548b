#pragma once

#include "engine/scene/Component.h"
#include "kitchen/recipes/Recipe.h"
#include "save/PersistentVariable.h"

class Canvas;

/// A kitchen's own lesson on its first visit: hands over the kitchen point at each ingredient, the cook station and
/// the balloon of the dishes in `recipes`, one after another. It is done once the player has left that kitchen, and a
/// kitchen whose lesson is done shows none of it.
class KitchenTutorial : public Component {
public:
    static void Describe(Schema<KitchenTutorial>& s);

    const RecipeList& Recipes() const { return recipes; }
    bool HasCompletedTutorial() const { return hasCompletedTutorial.Value(); }
    void SetHasCompletedTutorial(bool done) { hasCompletedTutorial.SetValue(done); }

    void OnCreate() override;
    void OnStart() override;

    /// Moves on to the next hand.
    void ShowTappyHand();
    /// The dish has been sent to its balloon; after the last hand the kitchen dims.
    void HideHand();
    /// After a dish is served: the next hand, a moment later.
    Routine ShowHandRoutine();

private:
    static constexpr float kNextHandSeconds = 1.5f;

    void SetHandShown(int index, bool shown) const;

    RecipeList recipes;
    std::vector<Ref<GameObject>> tappyHands;
    int tappyHandIdx = 0;
    Ref<GameObject> fullBackground;
    PersistentVariable<bool> hasCompletedTutorial;
    Ref<Canvas> canvas;
};
