/*
 * Fills one overlay for every kind of unlock, and announces when the player is done with it. The
 * kind picks two texts: a title from the content's keys, and a line below that is either a name
 * handed over beforehand or the common `availableKey`. Closing puts back what a showing or its
 * clip may have changed, so that the next one starts from the same state.
 */
#include "meta/overlays/UnlockBFD.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/audio/Sounds.h"

void UnlockBFD::Describe(Schema<UnlockBFD>& s) {
    s.Field("bfd", &UnlockBFD::bfd).Required();
    s.Field("ribbon", &UnlockBFD::ribbon);
    s.Field("unlockedItem", &UnlockBFD::unlockedItem).Required();
    s.Field("titleTexts", &UnlockBFD::titleTexts);
    s.Field("storeTexts", &UnlockBFD::storeTexts);
    s.Field("newEmployeeKey", &UnlockBFD::newEmployeeKey).Names("string");
    s.Field("newOutfitKey", &UnlockBFD::newOutfitKey).Names("string");
    s.Field("newIngredientKey", &UnlockBFD::newIngredientKey).Names("string");
    s.Field("newFurnitureKey", &UnlockBFD::newFurnitureKey).Names("string");
    s.Field("availableKey", &UnlockBFD::availableKey).Names("string");
    s.Field("anim", &UnlockBFD::anim).Required();
    s.Field("cGroup", &UnlockBFD::cGroup);
    s.Action("SetOnDone", &UnlockBFD::SetOnDone);
    // A dialogue that celebrates an ingredient names it first.
    s.Action("SetIngredientNameKey", &UnlockBFD::SetIngredientNameKey);
}

void UnlockBFD::OnHidden() {
    ResetOverlay();
}

bool UnlockBFD::IsShowing() const {
    return bfd->ActiveSelf();
}

// The name keys are kept between showings, so a name must be set before each employee or
// ingredient, or the last one appears again.
void UnlockBFD::SetBfd(BfdType type, Ref<Sprite> sprite) {
    unlockedItem->sprite = sprite;
    const std::string title = GetBfdString(type);
    for (const Ref<Text>& text : titleTexts) text->text = title;
    // `ResetOverlay` turns the ribbon on again, so a kind without a title hides it for this
    // showing only.
    if (ribbon) ribbon->SetActive(!title.empty());
    const std::string& key = StoreKey(type);
    const std::string line = key.empty() ? std::string() : Localized(key);
    for (const Ref<Text>& text : storeTexts) {
        text->Owner().SetActive(true);
        text->text = line;
    }
    bfd->SetActive(true);
    Sounds::Play(Sounds::kReward);
}

std::string UnlockBFD::GetBfdString(BfdType type) const {
    const std::string* key = nullptr;
    switch (type) {
        case BfdType::Employee: key = &newEmployeeKey; break;
        case BfdType::Outfit: key = &newOutfitKey; break;
        case BfdType::Ingredient: key = &newIngredientKey; break;
        case BfdType::Furniture:
        case BfdType::SeasonFurniture: key = &newFurnitureKey; break;
        case BfdType::Other: break;
    }
    // A kind without a key, or with an empty one, gives an empty title and never reaches the
    // localization.
    return key && !key->empty() ? Localized(*key) : std::string();
}

// Returns a reference to a member, valid as long as this component. Outfits, both kinds of
// furniture and `Other` share the default line.
const std::string& UnlockBFD::StoreKey(BfdType type) const {
    switch (type) {
        case BfdType::Employee: return employeeNameKey;
        case BfdType::Ingredient: return ingredientNameKey;
        default: return availableKey;
    }
}

void UnlockBFD::SetOnDone() {
    if (bfd->ActiveSelf()) {
        bfd->SetActive(false);
        ResetOverlay();
    }
    // Raised even when nothing was showing, so a listener that waits for it is not left hanging.
    // It comes after the hiding, so a listener may call `SetBfd` for the next unlock at once.
    OnBfdDone.Raise();
}

void UnlockBFD::ResetOverlay() {
    for (const Ref<Text>& text : storeTexts) text->Owner().SetActive(true);
    if (ribbon) ribbon->SetActive(true);
    if (cGroup) cGroup->alpha = 1;
    if (anim) anim->SetTrigger("Enter");
}

void UnlockBFD::CheckContent(ContentCheck& check) {
    if (anim) anim->ExpectParameters(check, {"Enter"});
}
