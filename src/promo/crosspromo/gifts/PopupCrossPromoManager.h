#pragma once

#include <string>

#include "economy/unlocks/BfdType.h"
#include "engine/scene/Component.h"
#include "ui/popups/ModalPopup.h"

class Image;
class Sprite;

/// One of the studio's games in the cross-promotion popup. A tap opens the game's store page, once a minor has
/// confirmed leaving the game; the first time, the game thanks the player with an outfit or a piece of furniture, or
/// coins when none is left. The entry's saved variable remembers that use across launches.
class CrossPromoItem : public Component {
public:
    static void Describe(Schema<CrossPromoItem>& s);

    void OnCreate() override;
    void OnShown() override;

    /// For the entry's button.
    void ClickCrossPromo();
    /// Opens the page; the first time, starts the gift.
    void OpenGameURL();
    void OnPromoRedeemed();

    bool crossPromoClicked() const;
    /// Stores "used", whatever it is given.
    void crossPromoClicked(bool value);

    std::string AndroidLink;
    std::string iOSLink;
    std::string iOSCHINALink;
    /// The GUID of the entry's saved whole number.
    std::string crossPromoVar;
    BfdType giftType = BfdType::Outfit;
    Ref<Image> iconImg;
    Ref<Sprite> clothing;
    Ref<Sprite> furniture;
    Ref<GameObject> checkmark;

private:
    /// Runs on the game manager, so that closing the popup meanwhile does not lose the gift.
    static Routine RewardUser(BfdType gift, Vec2 from, Ref<GameObject> mark);
};

/// The popup of the studio's other games, opened from the HUD as "CrossPromoPopup".
class PopupCrossPromoManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupCrossPromoManager>& s);

    /// Gives the HUD its taps back.
    void Close() override;
};
