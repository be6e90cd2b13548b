/*
 * Loads item descriptions from the folder of one inventory type when the component is created, and
 * works out an item's count from the saved preference, the list and the item's limit.
 */
#include "narrative/inventory/NInventoryControllerBase.h"

#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "narrative/authoring/NarrativeEnginePaths.h"

std::string NPrefsDefinitions::INVENTORY_ITEM(int itemId) {
    return fmt::format("INVENTORY_ITEM_{}", itemId);
}

void NInventoryControllerBase::Describe(Schema<NInventoryControllerBase>& s) {
    s.Field("type", &NInventoryControllerBase::type);
}

void NInventoryControllerBase::OnCreate() {
    items = Assets().LoadAll<NInventoryItem>(GetItemsPath());
}

bool NInventoryControllerBase::IsItemUnlocked(int itemId) const {
    return Prefs().HasKey(NPrefsDefinitions::INVENTORY_ITEM(itemId));
}

std::string NInventoryControllerBase::GetItemsPath() const {
    return NarrativeEnginePaths::GetItemsConfigAssetPath(type);
}

int NInventoryControllerBase::GetItemAmmount(int itemId) const {
    if (!IsItemUnlocked(itemId)) return 0;
    const Ref<NInventoryItem> item = GetItem(itemId);
    if (!item) {
        Log::Fault("there is no item {} under \"{}\"", itemId, GetItemsPath());
        return 0;
    }
    // The count stays a double until it is clamped, because the limit may be infinite and must not
    // be cast to int. A stored 7 with a limit of 5 gives 5, and a stored -2 gives 0.
    const double stored = Prefs().GetInt(NPrefsDefinitions::INVENTORY_ITEM(itemId));
    return static_cast<int>(std::max(std::min<double>(stored, item->topLimit), 0.0));
}
