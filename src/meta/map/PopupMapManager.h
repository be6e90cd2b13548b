#pragma once

#include "ui/popups/ModalPopup.h"

class BasicCurtain;
class MapItem;
class Text;

/// The map, "Menu_Map": one entry per restaurant, in their order, and a line about those still to come. An owned
/// restaurant is entered by a tap; the next one is sold once the one before it has enough stars. It is kept for reuse,
/// so its buttons are wired once and the rest is drawn again at each showing.
class PopupMapManager : public ModalWithClosePopup {
public:
    static constexpr float kNotEnoughStarsSeconds = 3;
    static constexpr float kHandAfterPurchaseSeconds = 3;
    static constexpr float kHandAtPurchaseSeconds = 0.1f;

    static void Describe(Schema<PopupMapManager>& s);

    void OnShown() override;
    void OnHidden() override;
    void Close() override;

    void InitItems();
    void TutorialMode(int scene);
    /// A tap on restaurant `sceneId`: enters it when it is owned, else says what it still needs.
    void ActionRestaurant(int sceneId);
    void PurchasedRestaurant(Ref<MapItem> mapItem, bool successful);
    /// Once the screen is covered: empties this restaurant and loads the chosen one.
    void ChangeScene();
    /// Once the chosen restaurant stands: uncovers the screen.
    void LoadedRestaurant();

private:
    /// The HUD's, if it has one.
    static Ref<BasicCurtain> Curtain();
    void CloseCurtain();
    Routine MoveHandTo(Vec2 pos, float delay);
    void ClosePopup();

    int currentSceneSelected = 0;
    bool settedActionButtons = false;
    int tutorialState = 0;
    Ref<GameObject> hand;
    Ref<GameObject> handTemplate;
    Ref<GameObject> handContainer;
    /// From the purchase button to the fingertip while it points there, and from the restaurant button after a sale.
    Vec2 handAtPurchase{0.6f, -0.3f};
    Vec2 handAtRestaurant{0.4f, -0.5f};
    std::vector<Ref<MapItem>> mapItems;
    Ref<Text> comingSoon;
};
