/*
 * Fills the outfit list of one employee and carries out its taps. SetData names the employee and
 * the shop, then LoadItems reads the saved record and builds a cell per outfit from a hidden
 * template. OnClickItem puts on an owned outfit, arms one for purchase, or passes an armed cell
 * through OnClickPurchaseProduct to PurchaseLastSelectedItem. Both ways of dressing write the
 * record first and then rebuild the whole list, so the cells show what has been saved.
 */
#include "staff/outfits/PopupEmployeeStore.h"

#include <fmt/format.h>

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialHand.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/progress/QuestProgress.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/Codec.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/scenes/NSceneManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/DecorationItemManager.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/outfits/OutfitRecords.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudRequests.h"

namespace {

using EdgeColor = DecorationItemManager::EdgeColor;

constexpr std::string_view kAppear = "Pressed";
/// The tutorial points at the second outfit, the one it asks the player to buy.
constexpr std::size_t kTutorialOutfit = 1;
/// Purchases below the last star fly their points to the counter.
constexpr int kStarsThatStillGrow = 4;

}  // namespace

void PopupEmployeeStore::Describe(Schema<PopupEmployeeStore>& s) {
    using Self = PopupEmployeeStore;
    s.Field("description", &Self::description);
    s.Field("effect", &Self::effect);
    s.Field("itemManagersReference", &Self::itemManagersReference).Required();
    s.Field("handMaskUI", &Self::handMaskUI);
    s.Field("ratingUI", &Self::ratingUI);
}

void PopupEmployeeStore::SetData(const SkinJsonClass& shown, Ref<NStoreObject> outfitStore) {
    data = shown;
    store = outfitStore;
    products = store ? store->GetAllProducts() : std::vector<const ProductObject*>{};
}

// Has to run before the cells are built, because LoadItem asks IsItemNew for each available
// outfit. Without the unlocks the list is simply empty and nothing shows as new.
void PopupEmployeeStore::GetListOfRewardedItems() {
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr;
    rewardedItems =
        rewards ? MiscUnlocks::RewardedNames(rewards->RewardedEmployeeSkinsString()) : std::vector<std::string>{};
}

bool PopupEmployeeStore::IsItemNew(std::string_view name) const {
    return std::ranges::count(rewardedItems, name) > 0;
}

// Starts from a default record and lets the saved one fill it. Any result but Unreadable is a
// success, which is how the defaults can stand for an employee with nothing saved. The name looked
// up depends on currentScene, so LoadItems sets that first.
bool PopupEmployeeStore::ReadRecord(EmployeeData& read) const {
    if (!data || !store) {
        Log::Fault("{}: the outfit store shows no employee", Owner().Name());
        return false;
    }
    const std::string name = OutfitRecords::VariableName(currentScene, data->employeesType);
    // Until the employee has first been dressed, it wears and owns its first outfit, as it will then.
    const int first = data->skin.empty() ? -1 : OutfitRecords::InventoryIdOf(*store, data->skin.front());
    // An employee whose first outfit has inventory id 7 starts with skinSelected 7 and
    // purchasedItems {7}; one without outfits gets -1 in both places.
    read = EmployeeData{
        .name = name, .type = EnumName(data->employeesType), .skinSelected = first, .purchasedItems = {first}};
    return OutfitRecords::Read(OutfitRecords::kCollection, name, read) != OutfitRecords::ReadResult::Unreadable;
}

void PopupEmployeeStore::ClearItems() {
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        if (cell) cell->DestroyItem();
    }
    itemManagers.clear();
    itemManagerAnimator.clear();
    lastSelectedItemManager = nullptr;
}

// Puts a fresh copy into the shut state: padlock on, price off, not enabled. LoadItem opens it
// only after the product has been found, so a return on the way leaves a cell that OnClickItem
// ignores.
void PopupEmployeeStore::ClearItem(DecorationItemManager& cell) {
    cell.enabled = false;
    cell.Icon()->Owner().SetActive(true);
    if (cell.Lock()) cell.Lock()->SetActive(true);
    if (cell.PriceText()) cell.PriceText()->Owner().SetActive(false);
    cell.ShowPurchaseLabel(false);
    cell.ShowSelectedMarks(false);
    cell.SetColor(EdgeColor::normal);
    cell.SetNewLabel(false);
}

// Runs through InitPopup, and again after an outfit has been bought or put on. The old cells are
// dropped before the record is read, so the list is left empty when that read fails.
void PopupEmployeeStore::LoadItems() {
    GetListOfRewardedItems();
    currentScene = NSceneManager::LastLoadedSceneId();
    ClearItems();
    if (!ReadRecord(record)) return;
    record.name = OutfitRecords::VariableName(currentScene, data->employeesType);
    if (description) description->SetKey(data->descriptionKey);
    if (effect) effect->SetKey(data->effectKey);
    // The template is switched on while it is copied so that the copies start out active, and off
    // again afterwards so that it does not appear as an outfit itself.
    itemManagersReference->Owner().SetActive(true);
    for (std::size_t i = 0; i < data->skin.size(); ++i) LoadItem(data->skin[i], i);
    itemManagersReference->Owner().SetActive(false);
    // itemManagers holds one cell per outfit, unsold ones included, so index 1 is the employee's
    // second outfit. With fewer than two outfits the hands are not aimed.
    if (FirstRun::IsGuiding() && kTutorialOutfit < itemManagers.size())
        TutorialHand::AimAll(handMaskUI, itemManagers[kTutorialOutfit]->Owner().Rectangle());
}

void PopupEmployeeStore::LoadItem(const SkinSprites& outfit, std::size_t index) {
    const Ref<GameObject> copy =
        Instantiate(Ref<GameObject>(&itemManagersReference->Owner()), itemManagersReference->Owner().Parent());
    const Ref<DecorationItemManager> cell = copy->GetComponent<DecorationItemManager>();
    // The cell joins the lists before the early return below, which keeps its position equal to
    // the outfit's index and lets ClearItems destroy it as well.
    itemManagers.push_back(cell);
    itemManagerAnimator.push_back(copy->GetComponent<Animator>());
    if (const Ref<Button> button = copy->GetComponent<Button>())
        button->onClick.Add(this, [this, cell] { OnClickItem(cell); });
    ClearItem(*cell);

    const ProductObject* product = OutfitRecords::ProductOf(*store, outfit);
    const InventoryItemBase* item = product ? product->GetInventoryItem() : nullptr;
    if (!item) {
        // Data that names an outfit the store does not sell: the cell stays, empty and shut.
        Log::Fault("{}: outfit {} of {} is not for sale", Owner().Name(), index, EnumName(data->employeesType));
        cell->Icon()->Owner().SetActive(false);
        return;
    }
    const bool available = item->IsUnlocked();
    if (product->inventoryId == record.skinSelected) {
        cell->ShowSelectedMarks(true);
        cell->SetColor(EdgeColor::selected);
    }
    cell->SetProduct(product);
    // An owned outfit costs 0 here whatever its list price, and that 0 is what hides the price
    // below and makes OnClickItem dress at once. One priced at 300 that is not owned keeps 300 and
    // is armed instead.
    cell->ShowCost(OutfitRecords::Owns(record, product->inventoryId) ? 0 : product->costAmmount());
    cell->enabled = true;
    // spriteIndex carries the inventory id, not a position in the list, because the saved record
    // stores and compares ids.
    cell->spriteIndex = product->inventoryId;
    cell->Icon()->sprite = outfit.idle.empty() ? nullptr : outfit.idle.front();
    if (cell->Lock()) cell->Lock()->SetActive(false);
    if (cell->PriceText()) cell->PriceText()->Owner().SetActive(cell->cost != 0);
    if (const Ref<Animator> animator = itemManagerAnimator.back()) animator->Play(kAppear);
    if (!available) {
        cell->enabled = false;
        if (cell->Lock()) cell->Lock()->SetActive(true);
        if (cell->PriceText()) cell->PriceText()->Owner().SetActive(false);
    } else if (IsItemNew(product->name())) {
        cell->SetNewLabel(true);
    }
}

void PopupEmployeeStore::OnClickItem(Ref<DecorationItemManager> cell) {
    if (!cell) return;
    if (cell->IsNew()) {
        cell->SetNewLabel(false);
        cell->DeleteRewardedItem();
        GetListOfRewardedItems();
    }
    if (cell->IsPurchaseLabelShown()) {
        OnClickPurchaseProduct(cell);
        return;
    }
    if (!cell->enabled) return;
    // Disarming the whole list keeps at most one cell armed. Tapping the outfit already worn
    // therefore just cancels a pending purchase, as the next check returns.
    for (const Ref<DecorationItemManager>& other : itemManagers) {
        other->SetColor(EdgeColor::normal);
        other->ShowPurchaseLabel(false);
    }
    if (!ReadRecord(record) || cell->spriteIndex == record.skinSelected) return;
    if (cell->cost != 0) {
        cell->SetPurchaseText(
            fmt::format("+{}<sprite=45>", RatingManager::GetPointsToAdd(cell->Product()->costAmmount())));
        cell->ShowPurchaseLabel(true);
        cell->SetColor(EdgeColor::selected);
    } else {
        cell->SetColor(EdgeColor::selected);
        cell->ShowSelectedMarks(true);
        // Written before the rebuild, because LoadItems reads the record back from the save.
        record.skinSelected = cell->spriteIndex;
        OutfitRecords::Write(record);
        LoadItems();
        TradingManagerUI::CallChangeSkinForCharacter(data->employeesType);
    }
    HideTutorialHand();
}

void PopupEmployeeStore::HideTutorialHand() const {
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
}

// A true result from buyProduct means the price has been paid, so the outfit is handed over
// straight away. After a refusal, the popup to convert currency is offered only when CheckCash
// agrees.
void PopupEmployeeStore::OnClickPurchaseProduct(Ref<DecorationItemManager> cell) {
    lastSelectedItemManager = cell;
    if (cell->Product() && store->buyProduct(*cell->Product(), 1)) {
        PurchaseLastSelectedItem();
        return;
    }
    Log::Info(" - Error, there is not enough currency");
    Sounds::Play(Sounds::kPromoteBad);
    const Ref<CurrencyConverterController> converter = SceneManagers::Get<CurrencyConverterController>();
    if (converter && converter->CheckCash()) HudRequests::ShowPopupToConvertCurrency();
}

void PopupEmployeeStore::PurchaseLastSelectedItem() {
    if (!lastSelectedItemManager || !lastSelectedItemManager->Product()) return;
    DecorationItemManager& cell = *lastSelectedItemManager;
    const ProductObject& product = *cell.Product();
    const int price = product.costAmmount();
    // The money is gone by now, so the outfit is owned even when its record has to be made afresh.
    if (!ReadRecord(record)) return;
    const std::vector<NCurrency>& currencies = product.Currencies();
    KNAnalytics::Send("Outfit Purchased", {{"Outfit_Name", product.name()},
                                           {"Outfit_Cost", price},
                                           {"Currency_Type", currencies.empty() ? "" : currencies.front().GetName()}});
    if (cell.PriceText()) {
        cell.PriceText()->text.clear();
        cell.PriceText()->Owner().SetActive(false);
    }
    record.purchasedItems.push_back(cell.spriteIndex);
    record.skinSelected = cell.spriteIndex;
    OutfitRecords::Write(record);
    // Taken ahead of LoadItems, since that call destroys the cells and clears
    // lastSelectedItemManager.
    const Ref<GameObject> from = &cell.Owner();
    LoadItems();
    TradingManagerUI::CallChangeSkinForCharacter(data->employeesType);
    HideTutorialHand();
    Sounds::Play(Sounds::kReward);
    if (const Ref<RatingManager> rating = SceneManagers::Get<RatingManager>()) {
        const Ref<RatingUI> counter = ratingUI ? ratingUI : rating->MainRatingUI();
        // The points are added before the rating is compared, so a purchase that lifts the rating
        // to 5 sends no particles, while one that leaves it at 4 does.
        rating->AddToCurrentRatingPoints(counter, price);
        if (counter && rating->Rating() <= kStarsThatStillGrow)
            counter->SpawnParticlesFromButton(from, RatingManager::GetPointsToAdd(price));
    }
    QuestProgress::Report(Quest::PurchaseOutfit);
    lastSelectedItemManager = nullptr;
}
