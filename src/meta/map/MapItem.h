#pragma once

#include "engine/object/Action.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class NStoreObject;
class PopupMapManager;
struct ProductObject;
class Text;

/// One restaurant on the map: its stars, its lock while it is not owned, the button that sells it once the restaurant
/// before it has enough stars, and the button that enters it.
class MapItem : public Component {
public:
    static constexpr float kLockOpensSeconds = 1.5f;
    static constexpr float kStarShineSeconds = 0.3f;

    static void Describe(Schema<MapItem>& s);
    void CheckContent(ContentCheck& check) override;

    Ref<GameObject> PurchaseButton() const { return purchaseButton; }
    Ref<Button> RestaurantButton() const { return restaurantButton; }
    bool RequiredStars() const { return requiredStars; }
    const ProductObject* Product() const { return product; }

    void SetPopupManager(Ref<PopupMapManager> popup) { popupManager = popup; }
    /// The row shows exactly while there is a star to show, so a popup that is kept for reuse shows it again.
    void SetStars(int numStars);
    void SetProduct(const ProductObject* value, Ref<NStoreObject> from);
    void SetAction(Callback<> action);
    void Purchase();
    /// The shop, for a restaurant that the player cannot pay for yet.
    void CantPurchase();
    void EnableRestaurant(bool state);
    void EnablePurchaseButton(bool state);
    void SetRequiredStars(bool flag) { requiredStars = flag; }

private:
    Routine LaunchBfd();

    const ProductObject* product = nullptr;
    Ref<NStoreObject> store;
    Ref<GameObject> stars;
    Ref<GameObject> lockSprite;
    Ref<GameObject> purchaseButton;
    Ref<Text> purchaseCost;
    Ref<Button> restaurantButton;
    Ref<PopupMapManager> popupManager;
    Ref<Animator> animator;
    bool requiredStars = false;
    bool purchaseWired = false;
};
