#pragma once

#include "economy/records/ItemData.h"
#include "economy/records/SavedRecords.h"
#include "save/PersistentVariable.h"
#include "services/ads/PlacementReward.h"
#include "ui/popups/ModalPopup.h"

class AdCounterInPopups;
class FurnitureItemManager;
class RestaurantDecorationController;
class ScrollView;
class SpriteRenderer;

/// The store of one piece of furniture: "Menu_Furniture", opened by a tap on the piece in decoration mode. One cell
/// for each variant that the piece offers, those on sale first. It is built anew at every opening, and the piece's
/// record is saved at every choice and purchase.
class PopupFurnitureManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupFurnitureManager>& s);

    void OnShown() override;
    /// Also unlocks the HUD. While the first run guides, closing is one of the taps that its hands point at.
    void Close() override;

    void InitPopup(Ref<ItemContent> itemContent, DecorationJsonClass itemJson, Ref<SpriteRenderer> spriteRenderer,
                   PersistentVariable<std::string> activityVariable,
                   Ref<RestaurantDecorationController> decorationController);
    /// Hides the selected marks of every cell but the `index`th.
    void DeselectItems(int index);
    /// Disarms every cell but the `index`th.
    void DisablePurchasesButtons(int index);

    /// The piece's record, as the cells change it.
    DecorationJsonClass& ItemJson() { return itemJson; }
    void SaveSelectedItem() const;
    /// The name of the record's variable in the save.
    std::string ActivityVariableName() const;
    const ItemContent& Content() const { return *itemContent; }
    Ref<RestaurantDecorationController> Piece() const { return decorationController; }
    /// Names of the variants granted as rewards and not seen here yet, read at the opening.
    std::vector<std::string> GetListOfRewardedItems() const;
    bool IsItemNew(std::string_view value) const;
    /// The variant has been seen, and is new no more.
    static void DeleteRewardedItem(std::string_view itemName);
    const std::vector<Ref<FurnitureItemManager>>& Cells() const { return itemManagers; }

    /// The video button: a random piece of furniture, or coins when none is left to give.
    void OnClickAdButton();
    void WatchAd(const PlacementReward& placement, bool value);
    /// The button to the games popup, shown while one of its gifts is still to be had, after the first run.
    void OnClickCrossPromoPopup();
    void ReOpen() override;
    Ref<AdCounterInPopups> AdCounter() const { return adCounter; }

private:
    void ClearItems();
    void InstantiateItemManagers();
    void LoadItems();
    void ReorderItems();
    /// Shows the video button while furniture rewards remain, after the first run.
    void EnableAdButton();
    void EnableCrossPromoButton();
    Routine LoadItemsAfterBfd();

    Ref<ItemContent> itemContent;
    DecorationJsonClass itemJson;
    Ref<SpriteRenderer> spriteRenderer;
    PersistentVariable<std::string> activityVariable;
    Ref<RestaurantDecorationController> decorationController;
    /// The cell template; its parent holds the cells.
    Ref<FurnitureItemManager> refencenItemManager;
    std::vector<Ref<FurnitureItemManager>> itemManagers;
    std::vector<std::string> rewardedItems;
    /// The first run's two hands over the variants, to pick one and to buy it, by their paths (`TutorialHand::AimAll`).
    std::vector<std::string> handMaskUI;
    Ref<ScrollView> scrollRect;
    Ref<GameObject> adButton;
    Ref<GameObject> crossPromoButton;
    Ref<AdCounterInPopups> adCounter;
};
