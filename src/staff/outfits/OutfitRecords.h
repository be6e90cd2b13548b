#pragma once

#include "economy/records/SavedRecords.h"
#include "economy/records/SkinData.h"

/// The saved outfits of each employee: one `EmployeeData` record per kind and restaurant, "R1_Waitress", as JSON text.
namespace OutfitRecords {

using EmployeesType = SkinJsonClass::EmployeesType;

/// Where the records live, whatever an outfit catalogue says.
inline constexpr std::string_view kCollection = "EmployeesGameplay";

enum class ReadResult { Empty, Read, Unreadable };

/// "R" + scene id + "_" + the kind's name.
std::string VariableName(int scene, EmployeesType kind);
/// The records of every kind of staff in a restaurant, "EmployeesGameplay:R1_Chef" and so on.
std::vector<std::string> Variables(int scene);

/// An unreadable text is a fault, and is left as it is, so that nothing saved is lost by writing over it.
ReadResult Read(std::string_view collection, std::string_view name, EmployeeData& record);
void Write(const EmployeeData& record);

/// The inventory id of the outfit's product in the store, or -1 when the store does not sell it.
int InventoryIdOf(const NStoreObject& store, const SkinSprites& outfit);
const ProductObject* ProductOf(const NStoreObject& store, const SkinSprites& outfit);

bool Owns(const EmployeeData& record, int inventoryId);

}  // namespace OutfitRecords
