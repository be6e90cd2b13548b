/*
 * Fills the customer album one tab at a time. Choosing a tab picks the list for the last loaded
 * restaurant, clones a row per listed customer, resets the clones to locked and then unlocks those
 * that count as met. The steps share itemManagers, which is emptied and rebuilt on each choice, so
 * their order matters. Reordering comes last because it reads the enabled flags set while filling.
 */
#include "meta/catalogue/PopupClientsManager.h"

#include <limits>

#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/records/ItemData.h"
#include "engine/base/Guid.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "meta/hud/MainHudController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "save/SaveManager.h"
#include "staff/decoration/DecorationItemManager.h"

namespace {

constexpr int kNeverCounted = std::numeric_limits<int>::max();

}  // namespace

void PopupClientsManager::Describe(Schema<PopupClientsManager>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("normalContent", &PopupClientsManager::normalContent);
    s.Field("specialContent", &PopupClientsManager::specialContent);
    s.Field("celebContent", &PopupClientsManager::celebContent);
    s.Field("badContent", &PopupClientsManager::badContent);
    s.Field("itemManagerReference", &PopupClientsManager::itemManagerReference).Required();
    s.Field("scrollRect", &PopupClientsManager::scrollRect);
    s.Field("counter", &PopupClientsManager::counter).Required();
    s.Field("tabs", &PopupClientsManager::tabs);
    s.Action("SelectItemContent", &PopupClientsManager::SelectItemContent);
}

void PopupClientsManager::OnShown() {
    ModalWithClosePopup::OnShown();
    // The toggle is lit without its callback, so the page loads once, through the explicit call
    // below.
    if (!tabs.empty()) tabs.front()->SetIsOnWithoutNotify(true);
    SelectItemContent(1);
}

void PopupClientsManager::Close() {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    ModalWithClosePopup::Close();
}

const PopupClientsManager::Tab* PopupClientsManager::TabOf(int selection) const {
    switch (selection) {
        case 1: return &normalContent;
        case 2: return &specialContent;
        case 3: return &celebContent;
        case 4: return &badContent;
        default: return nullptr;
    }
}

void PopupClientsManager::SelectItemContent(int selection) {
    const Tab* tab = TabOf(selection);
    // Scene id 3 reads entry 2 of the tab. An id of 0 wraps to a huge unsigned number, which the
    // bounds check below turns into no content.
    const std::size_t restaurant = static_cast<std::size_t>(NSceneManager::LastLoadedSceneId() - 1);
    const ItemContent* content = tab && restaurant < tab->size() ? (*tab)[restaurant].Get() : nullptr;
    LoadItems(content);
    CallAfter(kScrollDelaySeconds, &PopupClientsManager::UpdateScroll);
}

void PopupClientsManager::LoadItems(const ItemContent* content) {
    // Stands in for null content: the loop then does not run, itemData is not touched and the
    // counter reads 0/0.
    const std::vector<int> noSelection;
    const std::vector<int>& selected = content ? content->selectedItems : noSelection;
    CreateDecorationItem(static_cast<int>(selected.size()));
    ClearItems();
    int met = 0;
    const std::size_t shown = std::min(itemManagers.size(), selected.size());
    for (std::size_t i = 0; i < shown; ++i) {
        DecorationItemManager& row = *itemManagers[i];
        row.Show(true);
        const ItemData& data = *content->itemData;
        // A negative number becomes huge in this cast, so one comparison catches both ends. A row
        // skipped there stays visible and locked, and still counts in the total.
        const auto index = static_cast<std::size_t>(selected[i]);
        if (index >= data.items.size()) {
            Log::Fault("the album's tab names item {} of a family of {}", index, data.items.size());
            continue;
        }
        const ProductData& product = data.items[index];
        // Set before the name is checked, so a customer not yet met keeps its picture under the
        // lock.
        row.Icon()->sprite = product.sprite;
        const std::string name = GetNameKey(product.itemInventoryVariable.SaveManagerId().ToString(), data.store.Get());
        if (name.empty()) continue;
        ++met;
        if (row.PriceText()) row.PriceText()->text = name;
        if (row.Lock()) row.Lock()->SetActive(false);
        row.enabled = true;
    }
    counter->text = fmt::format("{}/{}", met, selected.size());
    ReorderItems(met);
}

void PopupClientsManager::CreateDecorationItem(int totalItems) {
    itemManagerReference->Owner().SetActive(false);
    ClearItemsList();
    const Ref<GameObject> parent = itemManagerReference->Owner().Parent();
    for (int i = 0; i < totalItems; ++i) {
        const Ref<DecorationItemManager> row = Instantiate(itemManagerReference, parent);
        row->Owner().SetLocalScale({1, 1});
        itemManagers.push_back(row);
    }
}

void PopupClientsManager::ClearItems() {
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->Owner().SetActive(false);
        row->enabled = false;
        if (row->Lock()) row->Lock()->SetActive(true);
        row->Icon()->Owner().SetActive(true);
        if (row->PriceText()) row->PriceText()->text.clear();
    }
}

void PopupClientsManager::ClearItemsList() {
    // The owner goes, not just this component, and the list is emptied at once so that no later
    // step touches a destroyed row.
    for (const Ref<DecorationItemManager>& row : itemManagers) Destroy(&row->Owner());
    itemManagers.clear();
}

// Gives the localized name itself, which LoadItems writes straight into the label. An id that does
// not parse, a null store, an unknown product, an empty name key or a count below kMetCount gives
// an empty string, which the caller takes as not met.
std::string PopupClientsManager::GetNameKey(std::string_view variable, const NStoreObject* store) {
    const std::optional<Guid> id = Guid::Parse(variable);
    const int value = id ? SaveManager::GetPersistentVariable<int>(*id, kNeverCounted) : kNeverCounted;
    Log::Info("{} - value: {}", variable, value);
    const ProductObject* product = id && store ? store->GetProductByGUID(*id) : nullptr;
    if (!product) Log::Info("There is a item without variable");
    if (value < kMetCount || !product || product->nameKey.empty()) return {};
    return Localized(product->nameKey);
}

// Moves siblings and leaves itemManagers in its own order. With A locked, B and C met and
// enabledItems 2, A first takes B's position, then B goes to 0 and C to 1, and the loop ends as
// front reaches 2. The count must match the enabled rows, as it does from LoadItems.
void PopupClientsManager::ReorderItems(int enabledItems) {
    int front = 0;
    for (std::size_t i = 0; i < itemManagers.size() && front < enabledItems; ++i) {
        Log::Info(" --- ReorderItems, i:: {}", i);
        if (itemManagers[i]->enabled) {
            itemManagers[i]->Owner().SetSiblingIndex(front++);
            continue;
        }
        for (std::size_t j = i + 1; j < itemManagers.size(); ++j) {
            if (!itemManagers[j]->enabled) continue;
            itemManagers[i]->Owner().SetSiblingIndex(itemManagers[j]->Owner().SiblingIndex());
            break;
        }
    }
}

void PopupClientsManager::UpdateScroll() {
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
}

const std::string& PopupClientsManager::Counter() const {
    return counter->text;
}
