/*
 * Runs the popup where the player picks a member of staff and sees that kind's outfits. Each
 * showing locks the cells, opens those whose staff have joined, and acts as if the first cell had
 * been tapped; a tap hands the kind and its store to the PopupEmployeeStore on the same object,
 * which lists the outfits. The cells and the tap handler share spriteIndex, the kind's place in
 * the current restaurant's catalogue. A rewarded video gives a random outfit reward, after which
 * the list is loaded again. Until the first run is finished, scrolling and both extra buttons are
 * off.
 */
#include "staff/outfits/PopupEmployeeManager.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/records/SkinData.h"
#include "economy/unlocks/BfdType.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/Codec.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/AdCounterInPopups.h"
#include "staff/decoration/DecorationItemManager.h"
#include "staff/outfits/PopupEmployeeStore.h"
#include "ui/hud/HudRequests.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr std::string_view kAppear = "Pressed";
// Compared with a lowered key, so it must itself stay in lower case.
constexpr std::string_view kMainProduct = "main";
constexpr std::string_view kTutorialEmployee = "Taster";
const std::string kAdPlacement = "MenuEmployeeAD";
constexpr std::string_view kNoAdKey = "Info_NoAdAvailable";
constexpr double kNoAdToastSeconds = 3;
/// Long enough for the granted outfit's celebration to have shown it.
constexpr double kReloadAfterRewardSeconds = 2;
constexpr int kMaxRewardCoins = 50;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void PopupEmployeeManager::Describe(Schema<PopupEmployeeManager>& s) {
    using Self = PopupEmployeeManager;
    s.Extends<ModalWithClosePopup>();
    s.Field("data", &Self::data).Required();
    s.Field("itemManagers", &Self::itemManagers).Required();
    s.Field("itemManagerAnimator", &Self::itemManagerAnimator);
    s.Field("scrollRect", &Self::scrollRect);
    s.Field("startIndex", &Self::startIndex);
    s.Field("CrossPromoButton", &Self::CrossPromoButton);
    s.Field("AdButton_", &Self::AdButton_);
    s.Action("OnClickAdButton", &Self::OnClickAdButton);
    s.Action("OnClickCrossPromoPopup", &Self::OnClickCrossPromoPopup);
}

void PopupEmployeeManager::OnCreate() {
    ModalWithClosePopup::OnCreate();
    store = GetComponent<PopupEmployeeStore>();
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        if (const Ref<Button> button = cell->GetComponent<Button>())
            button->onClick.Add(this, [this, cell] { OnClickItem(cell); });
    }
}

void PopupEmployeeManager::OnShown() {
    ModalWithClosePopup::OnShown();
    if (!Owner().ActiveInHierarchy()) return;
    // Scene ids count from 1 and data from 0, so scene 2 uses data[1].
    currentScene = NSceneManager::LastLoadedSceneId() - 1;
    adCounter = GetComponentInChildren<AdCounterInPopups>(Include::Inactive);
    LoadItems();
    // Has to follow LoadItems, which enables the cells. When the first cell stays locked, this tap
    // does nothing and no kind is selected.
    if (!itemManagers.empty()) OnClickItem(itemManagers.front());
    EnableAdButton();
    EnableCrossPromoButton();
    if (scrollRect) scrollRect->SetEnabled(FirstRun::IsFinished());
}

// A result that is not null has a store, so callers use the store without testing it. The log adds
// 1 to get back to the restaurant's number.
Ref<SkinData> PopupEmployeeManager::CurrentData() const {
    if (currentScene < 0 || currentScene >= static_cast<int>(data.size()) || !data[currentScene] ||
        !data[currentScene]->store) {
        Log::Fault("{}: no outfits for restaurant {}", Owner().Name(), currentScene + 1);
        return nullptr;
    }
    return data[currentScene];
}

// Puts every cell back to locked, so that LoadItems only has to open those it can fill and nothing
// remains from an earlier showing.
void PopupEmployeeManager::ClearItems() {
    for (const Ref<DecorationItemManager>& cell : itemManagers) {
        cell->enabled = false;
        cell->spriteIndex = -1;
        cell->Icon()->Owner().SetActive(false);
        // A cell that takes no tap looks it: the locked card, and on it a padlock for one who has not joined yet.
        if (cell->Lock()) cell->Lock()->SetActive(true);
        if (cell->Pattern()) cell->Pattern()->SetActive(true);
        cell->SetColor(DecorationItemManager::EdgeColor::normal);
    }
}

void PopupEmployeeManager::LoadItems() {
    Log::Info(" - LoadItems");
    ClearItems();
    const Ref<SkinData> outfits = CurrentData();
    if (!outfits) return;
    const bool tutorial = !FirstRun::IsFinished();
    const auto kinds = static_cast<int>(outfits->skinData.size());
    // Cells show a window of the catalogue that begins at startIndex. With startIndex 2, three
    // cells and four kinds, the first two cells get kinds 2 and 3, and the third stays locked
    // because 2 + 2 is not below 4.
    for (int i = 0; i < static_cast<int>(itemManagers.size()) && startIndex + i < kinds; ++i) {
        const SkinJsonClass& kind = outfits->skinData[startIndex + i];
        const std::string kindName = EnumName(kind.employeesType);
        DecorationItemManager& cell = *itemManagers[i];
        for (const ProductObject* product : outfits->store->GetAllProducts()) {
            const std::string name = product->name();
            // A product belongs to a kind when its name contains the kind's name. Several can
            // match; one main product with units in the save is enough to open the cell, since no
            // later product closes it again.
            if (name.find(kindName) == std::string::npos) continue;
            const InventoryItemBase* item = product->GetInventoryItem();
            const bool joined =
                item && item->GetUnitsFromSaveManager() > 0 && Lower(product->descriptionKey) == kMainProduct;
            // One who has joined but is not listed yet, as the chef during the first run, wears no padlock.
            if (joined && cell.Pattern()) cell.Pattern()->SetActive(false);
            if (tutorial && name.find(kTutorialEmployee) == std::string::npos) continue;
            if (joined) {
                cell.enabled = true;
                if (cell.Lock()) cell.Lock()->SetActive(false);
                cell.Icon()->sprite = kind.characterIcon;
                cell.Icon()->Owner().SetActive(true);
                // The place in skinData, not among the cells, because OnClickItem looks the kind
                // up with it.
                cell.spriteIndex = startIndex + i;
                if (i < static_cast<int>(itemManagerAnimator.size()) && itemManagerAnimator[i])
                    itemManagerAnimator[i]->Play(kAppear);
            } else {
                // Also reached by a kind's products that are not its main one, so this message
                // does not by itself mean that the employee has yet to join.
                Log::Debug("THIS item is not available {}, descriptionKey: {}", name, product->descriptionKey);
            }
        }
    }
}

void PopupEmployeeManager::OnClickItem(Ref<DecorationItemManager> cell) {
    if (!cell->enabled) {
        Log::Debug(" - This item is not enabled, it will not show its popup");
        return;
    }
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    const Ref<SkinData> outfits = CurrentData();
    if (!outfits || !store || cell->spriteIndex < 0 || cell->spriteIndex >= static_cast<int>(outfits->skinData.size()))
        return;
    for (const Ref<DecorationItemManager>& other : itemManagers) {
        other->SetColor(other == cell ? DecorationItemManager::EdgeColor::selected
                                      : DecorationItemManager::EdgeColor::normal);
    }
    // The kind and its store go in before the load, so that the list is built for the cell just
    // tapped.
    store->SetData(outfits->skinData[cell->spriteIndex], outfits->store);
    store->LoadItems();
}

void PopupEmployeeManager::EnableAdButton() {
    if (!AdButton_) return;
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr;
    // Hidden as well when the unlocks are not there yet or no outfit reward is left to give.
    AdButton_->SetActive(rewards && rewards->GetItemsCount(BfdType::Outfit) > 0 && FirstRun::IsFinished());
}

void PopupEmployeeManager::EnableCrossPromoButton() {
    if (!CrossPromoButton) return;
    CrossPromoButton->SetActive(SceneManagers::AvailableCrossPromo() && FirstRun::IsFinished());
}

void PopupEmployeeManager::OnClickAdButton() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (ads && ads->IsAdAvaible()) {
        ads->ShowVideoAd({this, &PopupEmployeeManager::WatchAd}, kAdPlacement);
        return;
    }
    if (const Ref<PopupInfoController> toast = PopupInfoController::Toast()) toast->ShowPopup(kNoAdKey);
    // Each tap restarts the countdown. Without the stop, a second tap 2 seconds after the first
    // would see its message closed by the old timer 1 second later instead of after the full 3.
    corutineInfoPopUp.Stop();
    corutineInfoPopUp = CallAfter(kNoAdToastSeconds, &PopupEmployeeManager::CloseInfoToast);
}

void PopupEmployeeManager::CloseInfoToast() {
    if (const Ref<PopupInfoController> toast = PopupInfoController::Toast()) toast->HidePopup();
}

void PopupEmployeeManager::WatchAd(const PlacementReward& /*placement*/, bool rewarded) {
    // Sent before the reward test, so a video that earned nothing is reported too.
    KNAnalytics::Send(kAdPlacement);
    if (!rewarded) return;
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
    if (adCounter) adCounter->UpdateLabel(1);
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    if (const Ref<MiscUnlocks> rewards = unlocks ? unlocks->Miscellaneous() : nullptr) {
        const Vec2 from = AdButton_ ? AdButton_->Position() : Owner().Position();
        rewards->GiveRandomUnlockable(BfdType::Outfit, from, kMaxRewardCoins);
    }
    // The gift may have been the last outfit reward, so the button's state is worked out again.
    EnableAdButton();
    CallAfter(kReloadAfterRewardSeconds, &PopupEmployeeManager::ReloadStore);
}

void PopupEmployeeManager::ReloadStore() {
    // Lists the kind chosen last again, without a new SetData, so the player's selection stays.
    if (store) store->LoadItems();
}

void PopupEmployeeManager::OnClickCrossPromoPopup() {
    HudRequests::OnClickCrossPromoButton();
}

void PopupEmployeeManager::ReOpen() {
    ModalWithClosePopup::ReOpen();
    EnableCrossPromoButton();
}

void PopupEmployeeManager::Close() {
    HudRequests::EnableInteraction(true);
    if (const Ref<RatingManager> rating = KNGameManager::Rating(); rating && rating->MainRatingUI())
        rating->MainRatingUI()->Owner().SetActive(true);
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    ModalWithClosePopup::Close();
}

void PopupEmployeeManager::CheckContent(ContentCheck& check) {
    ModalWithClosePopup::CheckContent(check);
    // Empty entries are allowed here because LoadItems skips them too; the others need the state
    // it plays when a cell opens.
    for (const Ref<Animator>& animator : itemManagerAnimator) {
        if (animator) animator->ExpectStates(check, {kAppear});
    }
}
