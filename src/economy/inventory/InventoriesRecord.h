#pragma once

#include "economy/inventory/InventoryRecordBase.h"

/// Where the inventory assets are, and what they are called.
namespace InventoryDefinitions {

inline constexpr std::string_view kFolder = "InventoryRecord";
inline constexpr std::string_view kRegistryName = "InventoriesRecord";

/// "Inventory_Tables"
std::string GetInventoryName(std::string_view name);
std::string GetInventoryPath(std::string_view name);
std::string InventoriesAssetRoute();

}  // namespace InventoryDefinitions

/// Finds inventories and items. They are loaded and indexed on first use; where two share a key, the first one counts.
/// Lookups give null when there is no such thing.
class InventoriesRecord : public Asset {
public:
    using InventoryList = std::vector<Ref<InventoryRecordBase>>;

    static void Describe(Schema<InventoriesRecord>& s);

    static const InventoryList& GetInventoryList();
    static Ref<InventoryRecordBase> GetInventoryDictionary(eInventoryType type);
    static const InventoryItemBase* GetItemFromInventoryTypeAndId(eInventoryType type, int id);
    static const InventoryItemBase* GetItemFromGUID(const Guid& saveManagerId);
    static const InventoryItemBase* GetItemFromName(std::string_view objectName);
    /// The id of the item that is listed last, or 0.
    static int GetLastItemIdFromInventory(eInventoryType type);

    /// Null when no inventory is found; the earlier list then stays. Forcing it leaves the indexes as they are.
    static const InventoryList* RefreshData(bool force = false);
    /// The assets' names, after a forced refresh.
    static std::vector<std::string> GetAllInventoryNames();
    static void MakeDictionary(bool force = false);
    static void MakeGUIDDictionary(bool force = false);

    const std::vector<std::string>& InventoryNames() const { return inventoryNames; }

private:
    std::vector<std::string> inventoryNames{"System", "Currency"};
};
