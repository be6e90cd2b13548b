#pragma once

#include "economy/unlocks/BfdType.h"
#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Text;

/// The celebration of an unlocked employee, outfit, ingredient or piece of furniture: its picture, a title for its
/// kind and a line below. Its close step, `SetOnDone`, is called by its content when the player has seen it.
///
/// The component stands on an object that stays active; `bfd`, the overlay, is shown and hidden under it.
class UnlockBFD : public Component {
public:
    static void Describe(Schema<UnlockBFD>& s);

    void OnHidden() override;

    /// Shows the overlay for that kind, with that picture. Set the employee's or ingredient's name key first.
    void SetBfd(BfdType type, Ref<Sprite> sprite);
    /// The title of a kind, in the current language; for `Other`, the empty text.
    std::string GetBfdString(BfdType type) const;
    void SetEmployeeNameKey(std::string key) { employeeNameKey = std::move(key); }
    void SetIngredientNameKey(std::string key) { ingredientNameKey = std::move(key); }
    /// Hides the overlay and raises `OnBfdDone`.
    void SetOnDone();
    bool IsShowing() const;

    void CheckContent(ContentCheck& check) override;

    Event<> OnBfdDone;

private:
    const std::string& StoreKey(BfdType type) const;
    void ResetOverlay();

    Ref<GameObject> bfd;
    /// What the titles are written on; a kind without a title shows none.
    Ref<GameObject> ribbon;
    Ref<Image> unlockedItem;
    std::vector<Ref<Text>> titleTexts;
    std::vector<Ref<Text>> storeTexts;
    std::string newEmployeeKey;
    std::string newOutfitKey;
    std::string newIngredientKey;
    std::string newFurnitureKey;
    std::string availableKey;
    std::string employeeNameKey;
    std::string ingredientNameKey;
    Ref<Animator> anim;
    Ref<CanvasGroup> cGroup;
};
