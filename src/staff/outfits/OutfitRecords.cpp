/*
 * Turns outfit records into JSON text in the save and back, and finds the store product behind an
 * outfit. VariableName builds the key from restaurant and kind, and Variables uses it too, so both
 * give the same names. Nothing is cached here: Read parses the saved text on each call, and Write
 * replaces the whole text under the record's own name.
 */
#include "staff/outfits/OutfitRecords.h"

#include <fmt/format.h>

#include "economy/catalogue/NStoreObject.h"
#include "engine/object/Codec.h"
#include "save/SaveManager.h"

namespace OutfitRecords {

namespace {

using enum EmployeesType;

constexpr EmployeesType kStaff[] = {Chef, Waitress, Manager, Taster, Handyman, Assistant};

}  // namespace

std::string VariableName(int scene, EmployeesType kind) {
    return fmt::format("R{}_{}", scene, EnumName(kind));
}

std::vector<std::string> Variables(int scene) {
    std::vector<std::string> names;
    for (const EmployeesType kind : kStaff)
        names.push_back(fmt::format("{}:{}", kCollection, VariableName(scene, kind)));
    return names;
}

ReadResult Read(std::string_view collection, std::string_view name, EmployeeData& record) {
    const std::string text = SaveManager::GetPersistentVariable<std::string>(collection, name, "");
    if (text.empty()) return ReadResult::Empty;
    try {
        // Parsing and decoding both finish before the assignment, so a failure there leaves the
        // caller's record as it was, as does an empty text.
        record = FromJson<EmployeeData>(Json::Parse(text));
        return ReadResult::Read;
    } catch (const std::exception& error) {
        Log::Fault("The outfits of {}:{} do not read: {}", collection, name, error.what());
        return ReadResult::Unreadable;
    }
}

void Write(const EmployeeData& record) {
    SaveManager::SetPersistentVariable(kCollection, record.name, ToJson(record).Dump());
}

const ProductObject* ProductOf(const NStoreObject& store, const SkinSprites& outfit) {
    const Guid id = outfit.itemInventoryVariable.SaveManagerId();
    // An outfit with an empty id counts as not sold, without asking the store; InventoryIdOf turns
    // that into -1.
    return id.IsEmpty() ? nullptr : store.GetProductByGUID(id);
}

int InventoryIdOf(const NStoreObject& store, const SkinSprites& outfit) {
    const ProductObject* product = ProductOf(store, outfit);
    return product ? product->inventoryId : -1;
}

bool Owns(const EmployeeData& record, int inventoryId) {
    return std::ranges::count(record.purchasedItems, inventoryId) > 0;
}

}  // namespace OutfitRecords
