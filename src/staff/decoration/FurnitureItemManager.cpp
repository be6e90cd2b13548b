/*
 * Drives one cell of the furniture store, from reading its variant to buying and placing it.
 * SetData stores which variant the cell stands for, and StartItemManager then looks up its product
 * and compares its inventory id with the piece's saved record to tell owned from for sale. Taps go
 * through OnClickItem, which arms the cell, buys or places. Buying and placing both change the
 * record that the popup holds, save it through the popup and then have the piece redraw, so the
 * cells and the room agree on one record.
 */
#include "staff/decoration/FurnitureItemManager.h"

#include "core/tutorial/FirstRun.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "economy/currency/Wallet.h"
#include "economy/progress/QuestProgress.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/NumberText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "restaurant/KNGameManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/PopupFurnitureManager.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudRequests.h"

namespace {

constexpr std::string_view kAppear = "Pressed";
/// Purchases below the last star fly their points to the counter.
constexpr int kStarsThatStillGrow = 4;

/// A store's picture of a variant: its own "_icon" drawing where there is one, for pieces as wide as the room.
Ref<Sprite> StorePicture(const Ref<Sprite>& sprite) {
    // The drawing is looked up by path: a sprite at "a/door" tries "a/door_icon" and falls back to
    // itself when nothing loads.
    if (!sprite) return sprite;
    const Ref<Sprite> icon = Assets().Load<Sprite>(sprite->AssetPath() + "_icon");
    return icon ? icon : sprite;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The month's tokens, when they are what the product costs.
Ref<SeasonCurrency> SeasonalPrice(const ProductObject* product) {
    // Empty unless a season with a currency is running and the product's first currency is that
    // very one, matched by GUID. Callers use the result both as a yes or no and for the token's
    // picture.
    const Ref<CurrencyController> money = Wallet::Current();
    const Ref<SeasonCurrency> season = money ? money->Season() : nullptr;
    if (!product || !season || !season->currencyBase()) return nullptr;
    const NCurrency& currency = product->Currencies().at(0);
    return currency.isVariable() && currency.GetGuid() == season->currencyBase()->IdVariable() ? season : nullptr;
}

/// Short of money: the exchange where there is cash to change, else the shop. Tokens are only had from customers
/// and the shop's offers, so a seasonal piece goes straight to the shop.
void OfferTheMissingMoney(bool tokens) {
    Sounds::Play(Sounds::kPromoteBad);
    if (tokens) {
        HudRequests::ShowShopPopupWhenMissingCurrency();
    } else {
        HudRequests::OfferMissingCoins();
    }
}

}  // namespace

void FurnitureItemManager::Describe(Schema<FurnitureItemManager>& s) {
    using Self = FurnitureItemManager;
    s.Field("animator", &Self::animator);
    DescribeView(s, true);
    s.Field("ratingUI", &Self::ratingUI);
    s.Action("OnClickItem", &Self::OnClickItem);
}

// Only stores the values; StartItemManager must follow, since it reads the popup's content through
// them.
void FurnitureItemManager::SetData(int position, std::string guid, Ref<PopupFurnitureManager> store) {
    index = position;
    sGuid = std::move(guid);
    popup = store;
}

// Returns the cell to an empty state but keeps index, sGuid and popup, because StartItemManager
// clears first and then loads from those three. The sprite index becomes -1 to mean no variant.
void FurnitureItemManager::ClearData() {
    SetNewLabel(false);
    itemEnabled = false;
    spriteIndex = -1;
    priceText->text.clear();
    product = nullptr;
    icon->sprite = nullptr;
    purchased = false;
    Show(coin, false);
    icon->Owner().SetActive(false);
    ShowSelectedMarks(false);
    SetColor(EdgeColor::normal);
    enablePurchase = false;
}

void FurnitureItemManager::StartItemManager() {
    ClearData();
    const ItemContent& content = popup->Content();
    const NStoreObject& store = *content.itemData->store;
    // Text that is no valid GUID leaves the product null, and the cell then takes the same locked
    // path as an unknown product.
    const std::optional<Guid> guid = Guid::Parse(sGuid);
    product = guid ? store.GetProductByGUID(*guid) : nullptr;
    const InventoryItemBase* item = store.GetInventoryItem(product);
    isAvailable = item && item->IsUnlocked();
    spriteIndex = product ? product->inventoryId : -1;
    Show(lockGO, true);
    ShowPurchaseLabel(false);
    // A locked item and a missing product look alike to the player, with the pattern in place of
    // the icon; only the missing product is logged, since a locked one is normal.
    if (!isAvailable) {
        if (!product) Log::Fault("{}: variant {} has no product in {}", Owner().Path(), sGuid, store.storeName);
        itemEnabled = false;
        icon->Owner().SetActive(false);
        Show(patternGO, true);
        return;
    }
    itemEnabled = true;
    const std::size_t position = static_cast<std::size_t>(index);
    // Two steps of lookup: index is a place in selectedItems, and the value there is a place in
    // items. With selectedItems 0, 3, 5, the cell at index 2 shows items[5]. Both use at, so a bad
    // number throws instead of reading past the end.
    icon->sprite = StorePicture(content.itemData->items.at(content.selectedItems.at(position)).sprite);
    // The scale list may be shorter than the list of variants; those beyond its end are drawn at
    // 1.
    const float scale = position < content.scaledItems.size() ? content.scaledItems[position] : 1.0f;
    icon->Owner().SetLocalScale({scale, scale});
    icon->Owner().SetActive(true);
    Show(patternGO, false);
    priceText->Owner().SetActive(true);
    const DecorationJsonClass& record = popup->ItemJson();
    // The record holds inventory ids, not cell positions, so ownership survives a change in the
    // order of the variants.
    if (std::ranges::count(record.purchasedSprites, spriteIndex) > 0) {
        purchased = true;
        Show(coin, false);
        priceText->text.clear();
        ShowSelectedMarks(spriteIndex == record.currentSprite);
    } else {
        purchased = false;
        ShowPriceCurrency();
        priceText->text = NumberText::Grouped(Cost());
    }
    if (animator) animator->Play(kAppear);
    // Comes last because it relies on purchased being set above. Passing false means that an owned
    // free variant is merely logged here; with true, opening the store would place it over the
    // player's choice.
    if (Cost() == 0) OnClickPurchaseProduct(false);
}

void FurnitureItemManager::ShowPriceCurrency() {
    Show(coin, true);
    const Ref<Image> image = coin ? coin->GetComponent<Image>() : nullptr;
    if (!image) return;
    // The ordinary coin is saved once, before a token can replace it, so that a cell reused for an
    // ordinary piece gets its coin back.
    if (!coinSprite) coinSprite = image->sprite;
    const Ref<SeasonCurrency> season = SeasonalPrice(product);
    image->sprite = season && season->currentSeasonSprite() ? season->currentSeasonSprite() : coinSprite;
}

int FurnitureItemManager::Cost() const {
    return product ? product->costAmmount() : 0;
}

void FurnitureItemManager::OnClickItem() {
    // An armed cell buys at once. This comes first because the code below would only arm it again.
    if (enablePurchase) {
        OnClickPurchaseProduct(true);
        return;
    }
    if (!itemEnabled) return;
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    // Called before this cell arms and colours itself, so whatever the popup resets cannot undo
    // the state set below.
    popup->DisablePurchasesButtons(index);
    if (purchased) {
        SelectItem();
    } else {
        if (IsNew()) {
            SetNewLabel(false);
            PopupFurnitureManager::DeleteRewardedItem(GetProductName());
        }
        SetPurchaseText(fmt::format("+{}<sprite=45>", RatingManager::GetPointsToAdd(Cost())));
        ShowPurchaseLabel(true);
        enablePurchase = true;
    }
    SetColor(EdgeColor::selected);
}

void FurnitureItemManager::OnClickPurchaseProduct(bool skinFurniture) {
    if (purchased) {
        if (skinFurniture) {
            SelectItem();
        } else {
            Log::Debug("{}: {} is owned already", Owner().Name(), GetProductName());
        }
        return;
    }
    // The store takes the payment, and only its success leads to the bookkeeping in
    // PurchaseLastSelectedItem.
    if (product && popup->Content().itemData->store->buyProduct(*product, 1)) {
        PurchaseLastSelectedItem(false);
        return;
    }
    Log::Debug("{}: not enough money for {}", Owner().Name(), GetProductName());
    OfferTheMissingMoney(SeasonalPrice(product) != nullptr);
}

// Books a purchase that is already paid, by money or by video. A paid variant is also placed; one
// that costs 0 is just added to the owned list, so a free variant with id 4 puts 4 in
// purchasedSprites and leaves currentSprite alone.
void FurnitureItemManager::PurchaseLastSelectedItem(bool comesFromAd) {
    const int cost = Cost();
    if (comesFromAd && product) product->Currencies().at(0).SetValue(0);
    ShowPurchaseLabel(false);
    enablePurchase = false;
    // Counted before the event is sent, so Decorations_Owned includes this purchase. Free variants
    // and those bought in the first run are left out.
    if (FirstRun::IsFinished() && cost > 0)
        KNGameManager::SetTotalPurchases_Decorations(KNGameManager::TotalPurchases_Decorations() + 1);
    if (cost > 0) FirstRun::CountTutorialPurchase();
    const InventoryItemBase* item = product ? popup->Content().itemData->store->GetInventoryItem(product) : nullptr;
    KNAnalytics::Send("Decoration Purchased",
                      {{"Decoration_Name", item ? item->objectName : GetProductName()},
                       {"Decoration_Cost", cost},
                       {"Currency_Type", product ? product->Currencies().at(0).GetName() : std::string()},
                       {"Decoration_Space", popup->ActivityVariableName()},
                       {"Decorations_Owned", KNGameManager::TotalPurchases_Decorations()}});
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    DecorationJsonClass& record = popup->ItemJson();
    if (cost > 0) {
        popup->DeselectItems(index);
        record.currentSprite = spriteIndex;
        ShowSelectedMarks(true);
        AddRatingPoints(cost);
    }
    purchased = true;
    // The check keeps an id from being listed twice.
    if (std::ranges::count(record.purchasedSprites, spriteIndex) == 0) record.purchasedSprites.push_back(spriteIndex);
    // Saved after both the placed and the owned ids are up to date, and before the piece redraws.
    popup->SaveSelectedItem();
    if (cost > 0) popup->Piece()->SetSprite();
    Show(coin, false);
    priceText->text.clear();
    if (cost > 0) Sounds::Play(Sounds::kReward);
    QuestProgress::Report(Quest::PurchaseDecoration);
}

void FurnitureItemManager::AddRatingPoints(int cost) {
    const Ref<RatingManager> rating = KNGameManager::Rating();
    if (!rating) return;
    // A counter set on the cell wins over the rating manager's main one.
    const Ref<RatingUI> counter = ratingUI ? ratingUI : rating->MainRatingUI();
    // The purchase stands whatever the counter makes of it.
    try {
        rating->AddToCurrentRatingPoints(counter, cost);
    } catch (const std::exception& error) {
        Log::Error("exception: {}", error.what());
    }
    // The rating is read after the points were added: a purchase that ends at 4 still sends
    // particles, one that ends at 5 does not.
    if (counter && rating->Rating() <= kStarsThatStillGrow)
        counter->SpawnParticlesFromButton(&Owner(), RatingManager::GetPointsToAdd(cost));
}

// Places an owned variant. The other marks are cleared first, then the record is changed and saved
// before the piece redraws. The event comes last, so listeners find the change complete; the
// purchase path does not raise it.
void FurnitureItemManager::SelectItem() {
    popup->DeselectItems(index);
    DecorationJsonClass& record = popup->ItemJson();
    record.currentSprite = spriteIndex;
    popup->SaveSelectedItem();
    popup->Piece()->SetSprite();
    ShowSelectedMarks(product && product->inventoryId == record.currentSprite);
    OnDecorationChanged->Raise();
}

void FurnitureItemManager::DeselectItem() {
    ShowSelectedMarks(false);
}

void FurnitureItemManager::DisablePurchaseButton() {
    SetColor(EdgeColor::normal);
    ShowPurchaseLabel(false);
    enablePurchase = false;
}

std::string FurnitureItemManager::GetProductName() const {
    return product ? product->name() : std::string();
}

// Names the state that StartItemManager plays, so a missing one can be reported by the content
// check.
void FurnitureItemManager::CheckContent(ContentCheck& check) {
    if (animator) animator->ExpectStates(check, {kAppear});
}
