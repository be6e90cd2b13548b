#pragma once

#include "staff/decoration/StoreCellView.h"

class Animator;
class PopupFurnitureManager;
class RatingUI;
class Sprite;
struct ProductObject;

/// One variant's cell in the furniture store. A first tap on a variant that is not owned arms the cell and shows the
/// stars it earns; the second buys it. An owned variant is placed at the first tap.
class FurnitureItemManager : public StoreCellView {
public:
    using DecorationMenuHandler = Event<>;

    /// A variant was placed; buying one does not count.
    static inline PerApp<DecorationMenuHandler> OnDecorationChanged;

    static void Describe(Schema<FurnitureItemManager>& s);
    void CheckContent(ContentCheck& check) override;

    /// The cell shows the `index`th variant that its piece offers, whose item has the GUID `sGuid`.
    void SetData(int index, std::string sGuid, Ref<PopupFurnitureManager> popup);
    /// Reads the variant and the piece's record. A free variant not yet owned is bought here.
    void StartItemManager();
    void ClearData();
    void OnClickItem();
    /// `skinFurniture` places an owned variant.
    void OnClickPurchaseProduct(bool skinFurniture);
    /// A video that completes the purchase takes all that the player holds of its currency.
    void PurchaseLastSelectedItem(bool comesFromAd);
    void SelectItem();
    void DeselectItem();
    /// Back to plain: not armed, no buy label.
    void DisablePurchaseButton();
    std::string GetProductName() const;

    bool ItemEnabled() const { return itemEnabled; }
    bool Purchased() const { return purchased; }
    bool EnablePurchase() const { return enablePurchase; }
    bool IsAvailable() const { return isAvailable; }
    const ProductObject* Product() const { return product; }

private:
    int Cost() const;
    /// The price's coin, or this month's token for a seasonal piece.
    void ShowPriceCurrency();
    /// The stars' points of a purchase, flying to the counter while stars remain to be earned.
    void AddRatingPoints(int cost);

    int spriteIndex = -1;
    bool itemEnabled = false;
    bool purchased = false;
    bool enablePurchase = false;
    bool isAvailable = false;
    int index = 0;
    std::string sGuid;
    Ref<PopupFurnitureManager> popup;
    const ProductObject* product = nullptr;
    Ref<Animator> animator;
    /// The coin that the cell shows, kept while it shows this month's token for a seasonal piece.
    Ref<Sprite> coinSprite;
    /// The counter that the stars fly to; the HUD's where none is set.
    Ref<RatingUI> ratingUI;
};
