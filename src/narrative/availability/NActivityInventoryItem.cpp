/*
 * Looks up inventory items and tests how many units the player has. `Item` finds the record for
 * the inventory and then the item, `Units` reads the saved count, and the conditions build on
 * `Units`. `CheckContent` reports a missing item with the same text that `Units` logs during play.
 */
#include "narrative/availability/NActivityInventoryItem.h"

#include "economy/inventory/InventoryRecordBase.h"
#include "engine/assets/ContentCheck.h"
#include "narrative/inventory/NInventoryManager.h"

namespace {

std::string MissingText(const NActivityInventoryItem& item) {
    const std::string which = item.id == item.kByName ? '"' + item.name + '"' : std::to_string(item.id);
    return fmt::format("there is no item {} in the inventory {}", which, EnumName(item.type));
}

}  // namespace

void NActivityInventoryItem::Describe(Schema<NActivityInventoryItem>& s) {
    s.Field("id", &NActivityInventoryItem::id);
    s.Field("type", &NActivityInventoryItem::type);
    s.Field("name", &NActivityInventoryItem::name);
}

const InventoryItemBase* NActivityInventoryItem::Item() const {
    const Ref<InventoryRecordBase> record = NInventoryManager::GetInventoryFromType(type);
    if (!record) return nullptr;
    // The name counts only while `id` is `kByName`; with any other id it is ignored.
    return id == kByName ? record->GetItemByName(name) : record->GetItemById(id);
}

int NActivityInventoryItem::Units() const {
    if (const InventoryItemBase* item = Item()) return item->GetUnitsFromSaveManager();
    Log::Fault("{}", MissingText(*this));
    return 0;
}

void NActivityInventoryItem::CheckContent(ContentCheck& check, Place place) const {
    if (!Item()) check.Problem(place, MissingText(*this));
}

void NActivityRequiredInventoryItem::Describe(Schema<NActivityRequiredInventoryItem>& s) {
    s.Extends<NActivityInventoryItem>();
    s.Field("mode", &NActivityRequiredInventoryItem::mode);
    s.Field("quantity", &NActivityRequiredInventoryItem::quantity);
}

// With a `quantity` of 3 and 3 units owned, `Equals` holds but `GreaterThan` and `SmallerThan` do
// not. A missing item counts as 0 units, so it satisfies `SmallerThan` 3. `Default` ignores
// `quantity`.
bool NActivityRequiredInventoryItem::Holds() const {
    switch (mode) {
        case Mode::Default: return IsUnlocked();
        case Mode::Equals: return Units() == quantity;
        case Mode::GreaterThan: return Units() > quantity;
        case Mode::SmallerThan: return Units() < quantity;
    }
    return true;
}

void NActivityConsumableInventoryItem::Describe(Schema<NActivityConsumableInventoryItem>& s) {
    s.Extends<NActivityInventoryItem>();
    s.Field("quantity", &NActivityConsumableInventoryItem::quantity);
}

NActivityConsumableInventoryItem::NActivityConsumableInventoryItem() {
    // `type` belongs to the base, so its different default has to be set in a constructor body.
    type = eInventoryType::Items;
}
