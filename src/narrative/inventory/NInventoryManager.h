#pragma once

#include <map>

#include "economy/inventory/InventoryType.h"
#include "engine/scene/Component.h"

class InventoryRecordBase;
class NInventoryControllerBase;

/// Finds inventories by kind: the economy's records and, as a component, a scene's inventory components. Of two of one
/// kind, the first counts.
class NInventoryManager : public Component {
public:
    static void Describe(Schema<NInventoryManager>& s);

    /// Indexes the records, if that has not been done.
    static void Refresh();
    /// Empty for a kind that has none.
    static Ref<InventoryRecordBase> GetInventoryFromType(eInventoryType type);

    void OnCreate() override;
    Ref<NInventoryControllerBase> GetInventory(eInventoryType type) const;

private:
    std::vector<Ref<NInventoryControllerBase>> inventories;
    std::map<eInventoryType, Ref<NInventoryControllerBase>> inventoryTypes;
};
