/*
 * Reads and writes a balance through a GUID kept as text and a flag that says whether it belongs
 * to a saved variable or an inventory item. Nothing is cached: reading, writing and naming each
 * parse the text and look the target up afresh. The lookup for the kind not selected gives null,
 * so methods can try both in turn and at most one acts. The FindCurrency functions scan a list
 * from its end.
 */
#include "economy/catalogue/NCurrency.h"

#include "economy/inventory/InventoriesRecord.h"
#include "economy/modifiers/NEconomyModifier.h"
#include "save/SaveManager.h"

namespace {

constexpr const char* kNoName = "<none>";

template <class Test>
int LastPosition(std::span<const NCurrency> currencies, Test test) {
    // An empty span starts at -1 and skips the loop. With matches at 0 and 2 of three, the scan
    // stops at 2.
    int position = static_cast<int>(currencies.size()) - 1;
    while (position >= 0 && !test(currencies[position])) --position;
    return position;
}

}  // namespace

void NCurrency::Describe(Schema<NCurrency>& s) {
    s.Field("variableSelected", &NCurrency::variableSelected);
    s.Field("guid", &NCurrency::guid);
}

NCurrency::NCurrency(const VariableBase* variable)
    : variableSelected(variable != nullptr), guid(variable ? variable->StringIdVariable() : "") {}

NCurrency::NCurrency(const InventoryItemBase& item) : guid(item.SaveManagerId().ToString()) {}

Guid NCurrency::GetGuid() const {
    const std::optional<Guid> parsed = Guid::Parse(guid);
    if (!parsed) Log::Error("\"{}\" isn't a GUID", guid);
    return parsed.value_or(Guid());
}

const InventoryItemBase* NCurrency::GetInventoryItem() const {
    return variableSelected ? nullptr : InventoriesRecord::GetItemFromGUID(GetGuid());
}

const VariableBase* NCurrency::Variable() const {
    return variableSelected ? SaveManager::GetPersistentVariableBase(GetGuid()) : nullptr;
}

bool NCurrency::Exists() const {
    const InventoryItemBase* item = GetInventoryItem();
    // An item that is found but has no count variable gives false. When no item is found for the
    // item kind, Variable() is null too.
    return item ? item->HasCountVariable() : Variable() != nullptr;
}

double NCurrency::GetValue() const {
    if (variableSelected) return SaveManager::GetPersistentVariable(GetGuid(), 0.0);
    const InventoryItemBase* item = GetInventoryItem();
    return item ? item->GetUnitsFromSaveManager() : 0;
}

void NCurrency::SetValue(double value) const {
    if (variableSelected) SaveManager::SetPersistentVariable(GetGuid(), value);
    if (const InventoryItemBase* item = GetInventoryItem()) item->SetPersistent(TruncateAmount(value));
}

void NCurrency::AddValue(double value) const {
    if (variableSelected) SetValue(GetValue() + value);
    // Truncates the step, not the sum: adding 0.6 twice gives an item nothing, but a variable 1.2.
    if (const InventoryItemBase* item = GetInventoryItem()) item->AddPersistent(TruncateAmount(value));
}

std::string NCurrency::GetName() const {
    if (const VariableBase* variable = Variable()) return variable->NameVariable();
    const InventoryItemBase* item = GetInventoryItem();
    return item ? item->objectName : kNoName;
}

std::string NCurrency::GetFullName() const {
    if (const VariableBase* variable = Variable()) return variable->FullPath();
    const InventoryItemBase* item = GetInventoryItem();
    return item ? fmt::format("{}/{}", EnumName(item->type), item->objectName) : kNoName;
}

std::size_t NCurrency::GetHashCode() const {
    // Uses the same two fields as operator==, so equal currencies hash alike.
    return std::hash<std::string>()(guid) ^ std::size_t{variableSelected};
}

int FindCurrency(std::span<const NCurrency> currencies, const NCurrency& currency) {
    // Compares addresses: an equal copy from elsewhere gives -1, and an equal element further on
    // isn't mistaken for this one.
    return LastPosition(currencies, [&](const NCurrency& each) { return &each == &currency; });
}

int FindCurrency(std::span<const NCurrency> currencies, const InventoryItemBase& item) {
    return LastPosition(currencies, [&](const NCurrency& each) {
        // Parses directly instead of through GetGuid, so malformed text is passed over without
        // logging an error.
        return each.isInventoryItem() && Guid::Parse(each.GetGuidString()) == item.SaveManagerId();
    });
}

int FindCurrency(std::span<const NCurrency> currencies, const VariableBase& variable) {
    return LastPosition(currencies, [&](const NCurrency& each) {
        return each.isVariable() && Guid::Parse(each.GetGuidString()) == variable.IdVariable();
    });
}
