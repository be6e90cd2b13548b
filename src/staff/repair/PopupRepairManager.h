#pragma once

#include "staff/repair/SideRoomController.h"
#include "ui/popups/ModalPopup.h"

class Image;
class Sprite;

/// "Popup_Repair": what a locked side room is, the stars it asks for, and its two prices. The HUD opens it when the
/// camera reaches a locked room. Paying unlocks the room and leaves the camera there; declining takes it back to the
/// main room.
///
/// It closes and leaves the popup stack once, whichever way it is closed, and always tells the HUD that it is gone.
class PopupRepairManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupRepairManager>& s);

    void OnShown() override;
    void Close() override;
    void OnCloseButton() override;

    void SetStars();
    /// The normal price, which asks for the room's star rating first.
    void OnClickRepair();
    /// The second price, which asks for no rating.
    void onClickPremiumRepair();
    /// The HUD's way to close it when the camera goes back by itself.
    void ClosePopup();

    bool ReturnToMainRoom() const { return returnToMainRoom; }
    void SetReturnToMainRoom(bool value) { returnToMainRoom = value; }

private:
    /// Takes the price, or says false and takes nothing.
    static bool Pay(CurrencyType currency, int amount);
    static std::string PriceText(CurrencyType currency, int amount);
    void Unlocked();

    Ref<Button> purchaseButton;
    Ref<Button> premiumButton;
    std::string ReachRatingKey;
    Ref<Text> costText;
    Ref<Text> premiumCost;
    Ref<Text> popupName;
    Ref<Text> descriptionText;
    Ref<Text> ReachRatingText;
    Ref<Image> currencyIcon;
    Ref<GameObject> LockImg;
    Ref<Sprite> spriteCoins;
    Ref<Sprite> spriteCash;
    Ref<GameObject> yellowStar;
    Ref<GameObject> brownStar;
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> particles;
    UnlockSideRoomSettings sideRoomSettings;
    bool returnToMainRoom = true;
    /// While its own close runs, the stack's call back into `Close` only closes.
    bool closing = false;
};
