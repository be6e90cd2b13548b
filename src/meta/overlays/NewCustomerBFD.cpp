/*
 * Shows a newly met customer at once when the player is free, and otherwise polls in a routine
 * until then. Both paths end in `SetBfd`, which fills in the name and picture before the overlay
 * appears. The cached restaurant manager decides part of that test, so it is refreshed whenever a
 * scene becomes ready.
 */
#include "meta/overlays/NewCustomerBFD.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RestaurantManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "ui/audio/Sounds.h"

void NewCustomerBFD::Describe(Schema<NewCustomerBFD>& s) {
    s.Field("bfd", &NewCustomerBFD::bfd).Required();
    s.Field("customerImg", &NewCustomerBFD::customerImg).Required();
    s.Field("customerNameTxt", &NewCustomerBFD::customerNameTxt).Required();
    s.Field("anim", &NewCustomerBFD::anim).Required();
    s.Action("ResetBfd", &NewCustomerBFD::ResetBfd);
}

void NewCustomerBFD::OnCreate() {
    ListenWhileAlive(*NSceneManager::OnSceneIsReady, &NewCustomerBFD::SetRestaurantManager);
}

void NewCustomerBFD::SetRestaurantManager() {
    restaurantManager = RestaurantManager::Current();
}

bool NewCustomerBFD::IsShowing() const {
    return bfd->ActiveSelf();
}

// The first busy reason decides the wait: a flowchart running while the kitchen is open gives 2
// seconds, not 4.
std::optional<float> NewCustomerBFD::WaitBeforeShowing() const {
    if (restaurantManager && restaurantManager->IsAnyRestaurantFlowchartActive()) return kFlowchartWaitSeconds;
    if (KNGameManager::KitchenIsOpen()) return kKitchenWaitSeconds;
    if (DecorationMenu::IsModeOn()) return kDecorationWaitSeconds;
    return std::nullopt;
}

void NewCustomerBFD::SetBfd(Ref<Sprite> sprite, std::string nameKey) {
    // Covers a call that comes before a restaurant was found at start or at scene-ready.
    if (!restaurantManager) SetRestaurantManager();
    if (const std::optional<float> wait = WaitBeforeShowing()) {
        StartRoutine(WaitToShowBFD(sprite, std::move(nameKey), *wait));
        return;
    }
    customerNameTxt->text = Localized(nameKey);
    customerImg->sprite = sprite;
    bfd->SetActive(true);
    Sounds::Play(Sounds::kReward);
}

// The wait stays as first chosen: begun with the kitchen open, it tests every 4 seconds even if a
// flowchart runs later. `SetBfd` follows the last test without a pause, so it shows directly.
Routine NewCustomerBFD::WaitToShowBFD(Ref<Sprite> sprite, std::string nameKey, float wait) {
    while (WaitBeforeShowing()) co_await Seconds{wait};
    SetBfd(sprite, std::move(nameKey));
}

void NewCustomerBFD::ResetBfd() {
    customerNameTxt->text.clear();
    bfd->SetActive(false);
    anim->SetTrigger("Enter");
}

void NewCustomerBFD::CheckContent(ContentCheck& check) {
    if (anim) anim->ExpectParameters(check, {"Enter"});
}
