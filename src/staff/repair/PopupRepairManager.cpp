/*
 * Fills the popup for the side room in front of the camera, takes one of its two prices and
 * unlocks the room. OnShown finds the room by loaded scene and camera position and keeps a copy in
 * sideRoomSettings, which the star row, both purchase handlers and the analytics then read. A
 * purchase goes through Pay and, if that succeeds, through Unlocked, which clears returnToMainRoom
 * and closes. Close reads that flag to decide whether the camera goes back, so it has to be
 * settled before Close runs.
 */
#include "staff/repair/PopupRepairManager.h"

#include "core/hub/Marrow.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/currency/Wallet.h"
#include "economy/rating/RatingManager.h"
#include "engine/assets/ContentName.h"
#include "engine/base/NumberText.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "services/analytics/KNAnalytics.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudFace.h"
#include "ui/hud/HudRequests.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentName kFreeLabel{"string", "Button_Free"};
const ContentName kStarsNote{"string", "InfoNote_RequiredStars_ToUnlockRoom"};

constexpr int kMaxStars = 5;
constexpr float kLockedAlpha = 0.4f;

/// The stars of the restaurant that is open.
int RestaurantStars() {
    const Ref<RatingManager> rating = KNGameManager::Rating();
    return rating ? rating->Rating() : 0;
}

HudFace* Hud() {
    return HudFace::Current();
}

void EnableHud() {
    HudRequests::EnableInteraction(true);
}

}  // namespace

void PopupRepairManager::Describe(Schema<PopupRepairManager>& s) {
    using Self = PopupRepairManager;
    s.Extends<ModalWithClosePopup>();
    s.Field("purchaseButton", &Self::purchaseButton).Required();
    s.Field("premiumButton", &Self::premiumButton).Required();
    s.Field("ReachRatingKey", &Self::ReachRatingKey).Names("string");
    s.Field("costText", &Self::costText).Required();
    s.Field("premiumCost", &Self::premiumCost).Required();
    s.Field("popupName", &Self::popupName).Required();
    s.Field("descriptionText", &Self::descriptionText).Required();
    s.Field("ReachRatingText", &Self::ReachRatingText);
    s.Field("currencyIcon", &Self::currencyIcon).Required();
    s.Field("LockImg", &Self::LockImg);
    s.Field("spriteCoins", &Self::spriteCoins).Required();
    s.Field("spriteCash", &Self::spriteCash).Required();
    s.Field("yellowStar", &Self::yellowStar).Required();
    s.Field("brownStar", &Self::brownStar).Required();
    s.Field("particles", &Self::particles);
    s.Action("OnClickRepair", &Self::OnClickRepair);
    s.Action("onClickPremiumRepair", &Self::onClickPremiumRepair);
    s.Action("OnCloseButton", &Self::OnCloseButton);
}

void PopupRepairManager::OnShown() {
    // Reset on each showing, since an earlier purchase on the same popup object leaves it false.
    returnToMainRoom = true;
    HudFace* hud = Hud();
    const Ref<SideRoomController> rooms = KNGameManager::SideRoom();
    const UnlockSideRoomSettings* room =
        hud && rooms ? rooms->SettingsFor(NSceneManager::LastLoadedSceneId(), hud->CameraPosition()) : nullptr;
    // Set before the early return for a missing room, so the HUD counts the popup as open even
    // then; Close clears it.
    if (hud) hud->SetIsRepairPopupOpen(true);
    Log::Debug("{} - OnShown", Owner().Name());
    ModalWithClosePopup::OnShown();
    if (!room) return Log::Fault("{}: the camera is in no side room of this restaurant", Owner().Name());
    sideRoomSettings = *room;

    costText->SetText(PriceText(room->currencyType, room->cost));
    premiumCost->SetText(PriceText(room->premiumCurrency, room->premiumCost));
    popupName->SetText(Localized(room->nameKey));
    descriptionText->SetText(Localized(room->descriptionKey));
    if (ReachRatingText) ReachRatingText->SetText(Localized(ReachRatingKey, room->requiredRating));
    SetStars();

    const bool lacksStars = RestaurantStars() < room->requiredRating;
    purchaseButton->SetInteractable(!lacksStars);
    if (LockImg) LockImg->SetActive(lacksStars);
    // Both values are written, so a popup that was faded to 0.4 for lack of stars gets full
    // opacity back once they suffice.
    costText->color = costText->color.WithAlpha(lacksStars ? kLockedAlpha : 1);
    if (room->currencyType == CurrencyType::Coins) currencyIcon->sprite = spriteCoins;
    if (room->currencyType == CurrencyType::Cash) currencyIcon->sprite = spriteCash;
}

std::string PopupRepairManager::PriceText(CurrencyType currency, int amount) {
    return currency == CurrencyType::None ? Localized(kFreeLabel) : NumberText::Grouped(amount);
}

// Rebuilds the row from the two star templates. The clones of the last showing go first, otherwise
// the row would grow by five each time. A required rating of 3 gives yellow at indexes 0 to 2 and
// brown at 3 and 4; a rating of 7 is clamped to five yellow ones.
void PopupRepairManager::SetStars() {
    for (const Ref<GameObject>& star : stars) {
        if (star) star->Destroy();
    }
    stars.clear();
    const int yellow = std::clamp(sideRoomSettings.requiredRating, 0, kMaxStars);
    const Ref<GameObject> row = yellowStar->Parent();
    for (int index = 0; index < kMaxStars; ++index) {
        const Ref<GameObject> star = Instantiate(index < yellow ? yellowStar : brownStar, row);
        star->SetLocalScale(yellowStar->LocalScale());
        star->SetActive(true);
        stars.push_back(star);
    }
}

bool PopupRepairManager::Pay(CurrencyType currency, int amount) {
    HudFace* hud = Hud();
    // A price in no currency is free: it succeeds before the HUD or the wallet is looked at.
    if (currency != CurrencyType::Coins && currency != CurrencyType::Cash) return true;
    if (!hud) return false;
    CurrencyController& wallet = *Wallet::Current();
    if (currency == CurrencyType::Coins) {
        // The balance is compared before anything is taken, so a refusal costs nothing. Exactly
        // enough passes: 50 coins against a cost of 50 leave 0.
        if (wallet.Coins() < amount) return false;
        wallet.SetCoins(wallet.Coins() - amount);
    } else {
        if (wallet.Cash() < amount) return false;
        wallet.SetCash(wallet.Cash() - amount);
    }
    wallet.UpdateCurrencyUI();
    return true;
}

void PopupRepairManager::OnClickRepair() {
    Log::Debug("{} - OnClickRepair", Owner().Name());
    // The rating is read again at the tap instead of reusing the result from OnShown, and it is
    // tested before Pay so that no money goes for a room the stars still withhold.
    if (RestaurantStars() < sideRoomSettings.requiredRating) {
        if (const Ref<PopupInfoController> toast = PopupInfoController::Toast())
            toast->ShowFor(kStarsNote, PopupInfoController::kLongSeconds);
        return;
    }
    if (!Pay(sideRoomSettings.currencyType, sideRoomSettings.cost)) {
        Sounds::Play(Sounds::kPromoteBad);
        const Ref<CurrencyConverterController> converter = KNGameManager::CurrencyConverter();
        if (sideRoomSettings.currencyType == CurrencyType::Coins && converter && converter->CheckCash())
            HudRequests::ShowPopupToConvertCurrency();
        return;
    }
    Unlocked();
}

void PopupRepairManager::onClickPremiumRepair() {
    Log::Debug("{} - onClickPremiumRepair", Owner().Name());
    if (!Pay(sideRoomSettings.premiumCurrency, sideRoomSettings.premiumCost)) {
        Sounds::Play(Sounds::kPromoteBad);
        return;
    }
    Unlocked();
}

void PopupRepairManager::Unlocked() {
    if (particles) {
        const Ref<GameObject> burst = Instantiate(particles, &Owner(), purchaseButton->Owner().Position());
        if (const Ref<ParticleSystem> system = burst->GetComponent<ParticleSystem>()) system->Play();
    }
    Sounds::Play(Sounds::kStarShine);
    // UnlockSideRoom finds the room by the camera's position at this moment, not by
    // sideRoomSettings, so it has to run while the camera still shows the room.
    if (const Ref<SideRoomController> rooms = KNGameManager::SideRoom()) rooms->UnlockSideRoom();
    const Ref<KNGameManager> game = KNGameManager::Instance();
    KNAnalytics::Send("Room Unlocked", {{"Room_Name", Localized(sideRoomSettings.nameKey)},
                                        {"Day_Unlocked", game ? game->DaysPlayed() : 0},
                                        {"Restaurant_Stars", RestaurantStars()}});
    // Must come before Close, which would otherwise send the camera back to the main room.
    returnToMainRoom = false;
    if (const Ref<RatingManager> rating = KNGameManager::Rating()) rating->CheckAlertsArrows();
    EnableHud();
    Close();
}

void PopupRepairManager::OnCloseButton() {
    EnableHud();
    Close();
}

void PopupRepairManager::ClosePopup() {
    Log::Info(" - ClosePopup, base.name: {}", Owner().Name());
    EnableHud();
    Close();
}

void PopupRepairManager::Close() {
    // The stack's pop further down can call back into Close. With the flag set, that inner call
    // runs only the base close, so the HUD is not told twice and nothing is popped twice.
    if (closing) return ModalWithClosePopup::Close();
    closing = true;
    HudFace* hud = Hud();
    if (hud) hud->SetIsRepairPopupOpen(false);
    if (returnToMainRoom && hud) {
        hud->GoToMainRoom();
    } else {
        Log::Info("Popup do not return");
    }
    EnableHud();
    PopupNavigationController& stack = *Marrow::PopUp();
    // The name alone could match another popup object, hence the comparison with this. On top, the
    // pop does the closing; anywhere else the base close is called directly, so that no other
    // popup is popped by mistake.
    if (stack.GetPopupIfIsOnTop(Owner().Name()).Get() == this) {
        stack.PopNavigationItem();
    } else {
        ModalWithClosePopup::Close();
    }
    closing = false;
}
