/*
 * Keeps a small, persistent selection from a larger store. On showing, the stored reload time
 * decides between rebuilding the entries from saved slots and drawing new ones. A draw filters the
 * store's items, mixes them, fits them to the slot count and saves each slot under a key built
 * from the screen's preference number. A sale rewrites its slot with the sold mark, so the entry
 * is still sold when the screen is next shown.
 */
#include "economy/randomstore/NStoreController.h"

#include "core/collections/ListExtensionMethods.h"
#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/randomstore/NItemStoreController.h"
#include "services/backend/CorbelManager.h"

namespace {

/// Each cheap slot is drawn from this many times as many of the cheapest.
constexpr int kCheapPoolFactor = 3;

// The order matters because `ConfigureEconomyModifiers` later cuts the tail. With `keep` at 2, the
// entries are sorted by cost and the first two places are swapped with places picked from the
// cheapest six or so. With `keep` at 0 or less there is no sort, just the shuffle.
void ShuffleKeepingCheapFirst(NStoreControllerBase::Entries& entries, int keep) {
    if (keep > 0) std::ranges::stable_sort(entries, {}, &NStoreItemBase::Cost);
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < std::min(keep, count); ++i) {
        // With fewer entries than the pool, the index is held to the last one. An empty list never
        // gets here, as the loop then has no turns.
        ListExtensionMethods::Swap(entries, i, std::min(Chance().Range(0, kCheapPoolFactor * keep), count - 1));
    }
    ListExtensionMethods::Shuffle(entries, std::max(keep, 0));
}

}  // namespace

void NStoreControllerBase::Describe(Schema<NStoreControllerBase>& s) {
    s.Field("store", &NStoreControllerBase::store).Required();
    s.Field("itemTemplate", &NStoreControllerBase::itemTemplate);
    s.Field("itemsHolder", &NStoreControllerBase::itemsHolder);
    s.Action("OnTimeUp", &NStoreControllerBase::OnTimeUp);
}

void NStoreControllerBase::OnShown() {
    // A screen without a holder loads nothing on showing.
    if (!itemsHolder) return;
    itemsHolder->DestroyChildren();
    SetUp();
}

std::vector<const ProductObject*> NStoreControllerBase::GetInventory() const {
    return store->GetAllProducts();
}

std::string NStoreControllerBase::StorePref() const {
    return NStoreObject::StorePref(GetPrefsKey());
}

int NStoreControllerBase::GetPrefsKey() const {
    return store->GetPrefsKey();
}

void NStoreControllerBase::SetUp() {
    if (CanReload()) {
        Log::Info("Reloading");
        SetUpNewItems();
    } else {
        Log::Info("Persistent");
        SetUpItemsFromPersistentData();
    }
}

void NStoreControllerBase::SetUpNewItems() {
    // The timer starts before the draw, so a draw that yields nothing also waits a full restock
    // time before the next.
    StartReloadTimer();
    std::optional<Entries> candidates = GetNewItemsToShow();
    if (!candidates) {
        return Log::Warning(
            "Store items are null, probably the ammount is greater than the items configured or the collection not "
            "exists");
    }
    ShuffleKeepingCheapFirst(*candidates, store->minNumberOfCheapItems);
    itemsOnStore = ConfigureEconomyModifiers(std::move(*candidates), true);
}

void NStoreControllerBase::SetUpItemsFromPersistentData() {
    itemsOnStore.clear();
    for (const NStoreItemSerializable& record : SavedSlots()) {
        const ProductObject* product = store->GetProduct(record.itemId);
        // A saved item may since have left the store; its slot is logged and skipped. Positions in
        // `itemsOnStore` can therefore differ from slot numbers, and `prefId` in the record keeps
        // the true slot.
        if (!product) {
            LogUnknownItem(record.itemId);
            continue;
        }
        // The modifier is not part of the saved slot, so it is looked up anew for the current
        // time.
        const NEconomyModifier* modifier = store->GetModifier(*product, NTimeManager::CurrentTime());
        itemsOnStore.push_back(
            std::make_shared<NStoreItemBase>(product->GetInventoryItem(), product, modifier, record.itemId));
        // Hands back the slot number and the sold mark.
        itemsOnStore.back()->SetSerializableData(record);
    }
}

std::optional<NStoreControllerBase::Entries> NStoreControllerBase::GetNewItemsToShow() {
    return GetRandomUniqueItems(store->GetAllInventoryItems());
}

// Filters without drawing: the result keeps the order of `items`, and `SetUpNewItems` mixes it
// afterwards.
NStoreControllerBase::Entries NStoreControllerBase::GetRandomUniqueItems(
    const std::vector<const InventoryItemBase*>& items) {
    Entries candidates;
    for (const InventoryItemBase* item : items) {
        const ProductObject* product = store->GetProductByInventoryItem(*item);
        if (!product || !store->IsAvailable(*product, NTimeManager::CurrentTime())) continue;
        // An item at its limit is left out: 5 units with a limit of 5 have no room.
        const bool hasRoom = item->GetUnitsFromSaveManager() < item->topAmmountLimit;
        // Something already unlocked is offered again just when its product is renewable.
        const bool isWanted = !item->IsUnlocked() || product->isRenewable;
        if (hasRoom && isWanted) candidates.push_back(std::make_shared<NStoreItemBase>(*product));
    }
    return candidates;
}

NStoreControllerBase::Entries NStoreControllerBase::ConfigureEconomyModifiers(Entries entries,
                                                                              bool refreshSerializedData) {
    // With 4 slots and 3 candidates, the last slot becomes null; with 10 candidates, the last 6
    // are dropped. A negative slot count is taken as 0.
    entries.resize(std::max(store->numberOfShowedItems, 0));
    if (!refreshSerializedData) return entries;
    for (int slot = 0; slot < std::ssize(entries); ++slot) {
        if (entries[slot]) {
            SaveSlot(*entries[slot], {.itemId = entries[slot]->Index(), .prefId = slot});
        } else {
            // Without this, an earlier restock's record in the slot would come back at the next
            // showing.
            Prefs().DeleteKey(SlotPref(slot));
        }
    }
    return entries;
}

// `entry` must not be null, though its inventory item may be, and then the reported amount is 0.
NStoreControllerBase::Entry NStoreControllerBase::OnBuyItem(Entry entry) {
    const InventoryItemBase* item = entry->InventoryItem();
    CorbelManager::SendEvents("ItemPurchase",
                              {{"Store", store->storeName},
                               {"ItemID", std::int64_t{entry->Index()}},
                               {"AmountOnInventory", std::int64_t{item ? item->GetUnitsFromSaveManager() : 0}},
                               {"Cost", entry->Cost()},
                               {"Currency", "No premium"},
                               {"Status", "Purchased"}});
    // Changing a copy of the record keeps its item and slot number, so the sale overwrites the
    // entry's own slot.
    NStoreItemSerializable record = entry->SerializedData();
    record.tierUnlocked = true;
    SaveSlot(*entry, record);
    return entry;
}

bool NStoreControllerBase::IsStoreSoldOut() const {
    bool isSoldOut = true;
    for (const NStoreItemSerializable& record : SavedSlots()) {
        // Records of items the store no longer lists are logged and do not count as unsold. The
        // loop runs on after an unsold one, so each unknown item is logged.
        if (std::ranges::count(store->itemIds, record.itemId) == 0) {
            LogUnknownItem(record.itemId);
        } else if (!record.tierUnlocked) {
            isSoldOut = false;
        }
    }
    return isSoldOut;
}

DateTime NStoreControllerBase::ReloadTime() const {
    return DateTime::Parse(Prefs().GetString(StorePref())).value_or(DateTime::Min());
}

bool NStoreControllerBase::CanReload() const {
    // The exact restock second already counts as due. With no stored time the zero date makes it
    // due at once, which is how a first visit gets its entries.
    return ReloadTime() <= NTimeManager::CurrentTime();
}

void NStoreControllerBase::StartReloadTimer() {
    // Stored as text that `ReloadTime` must be able to parse. At 10:00 with a restock time of 3600
    // seconds, it holds 11:00.
    SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->RestockTimeInSeconds()).ToString());
}

void NStoreControllerBase::SaveReloadTime(std::string text) {
    Prefs().SetString(StorePref(), std::move(text));
}

void NStoreControllerBase::OnTimeUp() {
    // With the key gone, `ReloadTime` falls back to the zero date, and `SetUp` takes the path of a
    // new draw even if time was left.
    Prefs().DeleteKey(StorePref());
    SetUp();
}

std::string NStoreControllerBase::SlotPref(int slot) const {
    // Preference number 7 and slot 2 give "7_Item_2". Changing this form would orphan the slots
    // already saved.
    return fmt::format("{}_Item_{}", GetPrefsKey(), slot);
}

void NStoreControllerBase::SaveSlot(NStoreItemBase& entry, const NStoreItemSerializable& record) {
    // The preference and the entry in memory are written together, so that they agree on what is
    // sold.
    Prefs().SetString(SlotPref(record.prefId), ToJson(record).Dump());
    entry.SetSerializableData(record);
}

std::vector<NStoreItemSerializable> NStoreControllerBase::SavedSlots() const {
    std::vector<NStoreItemSerializable> records;
    // The store's item ids bound the slot numbers that are tried. Gaps are normal, since empty
    // slots have no key.
    for (int slot = 0; slot < std::ssize(store->itemIds); ++slot) {
        const std::string key = SlotPref(slot);
        if (!Prefs().HasKey(key)) continue;
        // Each slot is parsed under its own guard, and its record is added once the parse is
        // complete.
        RunGuarded(key,
                   [&] { records.push_back(FromJson<NStoreItemSerializable>(Json::Parse(Prefs().GetString(key)))); });
    }
    return records;
}

void NStoreControllerBase::LogUnknownItem(int itemId) const {
    Log::Error("The item {} doesn't exist int the store \"{}\"", itemId, store->storeName);
}

void NStoreController::Describe(Schema<NStoreController>& s) {
    s.Extends<NStoreControllerBase>();
    // This number becomes the preference key for both the slots and the reload time. Two screens
    // with the same number share them, and a changed number starts with none.
    s.Field("storeName", &NStoreController::storeName).Required();
}
