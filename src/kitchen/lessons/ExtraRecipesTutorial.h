#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "kitchen/recipes/Recipe.h"
#include "save/PersistentVariable.h"

/// The lesson of a recipe that the player has just bought: the first time it is ordered in the kitchen, hands point at
/// its ingredients and the cook station in turn, and it is done when that dish is served. Each recipe keeps whether
/// its lesson was started (`Triggered`) and completed (`Finished`). The kitchen's orders start it, and its taps, the
/// cook station and the balloons move it on; a lesson left unserved starts over with the next visit.
class ExtraRecipesTutorial : public Component {
public:
    /// The recipes at the first positions of `extraRecipes` have a list of hands each.
    static constexpr int kTaughtRecipes = 3;

    static void Describe(Schema<ExtraRecipesTutorial>& s);

    const RecipeList& ExtraRecipes() const { return extraRecipes; }
    bool ExtraRecipesTutorialActive() const { return extraRecipesTutorialActive.Value(); }
    void SetExtraRecipesTutorialActive(bool active) { extraRecipesTutorialActive.SetValue(active); }
    Ref<GameObject> TutorialUI() const { return tutorialUI; }

    void OnCreate() override;

    /// Marks every owned extra recipe whose lesson never started, and whose ingredients are all owned, as started, and
    /// starts the lesson when there was one. Whether there was.
    bool TriggerNewRecipes();
    /// Those started and not completed, in list order.
    RecipeList PendingRecipes() const;
    void StartTutorial(Ref<Recipe> recipe);
    /// A balloon shows `recipe`: its hands begin.
    void StartTutorialMask(Ref<Recipe> recipe);
    /// A tap that a hand may have pointed at.
    void HideHand();
    /// `recipe` has been served. `onFinish` runs once no lesson is left.
    void SetRecipeAsFinished(Ref<Recipe> recipe, Callback<> onFinish);
    void FinishTutorial(Callback<> onFinish);

private:
    static constexpr float kHandSeconds = 0.25f;
    static constexpr float kLastHandSeconds = 1.5f;

    static bool IsPending(const Ref<Recipe>& recipe) { return recipe->Triggered() && !recipe->Finished(); }
    static bool SameItem(const Ref<Recipe>& one, const Ref<Recipe>& other);
    /// Empty while no recipe has been picked.
    const std::vector<Ref<GameObject>>& Hands() const;
    Routine ShowHand();

    RecipeList extraRecipes;
    PersistentVariable<bool> extraRecipesTutorialActive;
    std::vector<Ref<GameObject>> HandsEX1;
    std::vector<Ref<GameObject>> HandsEX2;
    std::vector<Ref<GameObject>> HandsEX3;
    Ref<GameObject> tutorialUI;
    Ref<GameObject> fullBackGround;

    /// Which of the three lists is in use; -1 for none.
    int hands = -1;
    int handsIndex = 0;
};
