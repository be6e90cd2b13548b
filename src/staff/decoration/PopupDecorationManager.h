#pragma once

#include "economy/records/ItemData.h"
#include "economy/records/SavedRecords.h"
#include "save/PersistentVariable.h"
#include "ui/popups/ModalPopup.h"

class Animator;
class DecorationItemManager;
class RatingUI;
class SpriteRenderer;
struct ProductObject;

/// A store of one decoration piece laid out as a fixed grid of cells. An owned variant is chosen at the first tap; one
/// not owned is armed by the first and bought by the second. A player who holds `percentageNeededToShowAdPopup` of
/// the price may complete it with a video instead.
class PopupDecorationManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupDecorationManager>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;

    void InitPopup(Ref<ItemContent> itemContent, DecorationJsonClass itemJson, Ref<SpriteRenderer> spriteRenderer,
                   PersistentVariable<std::string> activityVariable);
    void OnClickItem(Ref<DecorationItemManager> itemManager);
    void OnClickPurchaseProduct();
    /// Chooses the cell last tapped.
    void SelectItem();
    /// A video that completes the purchase takes all that the player holds of its currency.
    void PurchaseLastSelectedItem(bool comesFromAd);
    void SaveSelectedItem() const;
    void ClearItems();
    /// Locked cells go to the end of the grid, but for the first.
    void ReorderItems();

    const DecorationJsonClass& ItemJson() const { return itemJson; }

private:
    void LoadItems();
    void LoadItem(DecorationItemManager& cell, std::size_t position);
    /// Whether the player holds enough of the price to be offered the video.
    bool HoldsShareOf(const ProductObject& product, int price) const;

    Ref<ItemContent> itemContent;
    DecorationJsonClass itemJson;
    Ref<SpriteRenderer> spriteRenderer;
    PersistentVariable<std::string> activityVariable;
    std::vector<const ProductObject*> products;
    Ref<DecorationItemManager> selectedItemManager;
    std::vector<Ref<DecorationItemManager>> itemManagers;
    std::vector<Ref<Animator>> itemManagersAnimators;
    /// The counter that the stars fly to; the HUD's where none is set.
    Ref<RatingUI> ratingUI;
    /// Percent of the price.
    int percentageNeededToShowAdPopup = 60;
};
