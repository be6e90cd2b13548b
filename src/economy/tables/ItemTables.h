#pragma once

#include "economy/inventory/InventoryItemBase.h"

/// The hand-written tables under "Items", read and checked. Inventories, count variables, the catalogue and the stores
/// are all derived from them; docs/economy.md has the format. Reach it with `Service<ItemTables>()`.
///
/// It loads no asset and never touches the save store, since the store's own definitions are made from it.
class ItemTables {
public:
    static constexpr std::string_view kFolder = "Items";
    /// A product's catalogue index is its inventory's number times this, plus its id.
    static constexpr int kIdsPerInventory = 1000;

    /// A further variable of each item of a table.
    struct ExtraVariable {
        static void Describe(Schema<ExtraVariable>& s);

        std::string collection;
        InventoryItemPersistentData data;
    };

    /// What rows of items and of services have in common.
    struct Row {
        /// The catalogue index.
        int index = 0;
        /// As written, with the table's defaults filled in.
        Json fields;
    };

    struct ItemRow : Row {
        /// Has no sprite.
        InventoryItemBase item;
        std::vector<ExtraVariable> extraVariables;
        bool isForSale = false;
    };

    struct Store {
        std::string name;
        Json settings = Json::Object();
        /// Catalogue indices, each with its modifiers in this store.
        std::vector<std::pair<int, Json>> products;
        std::vector<std::pair<int, Json>> services;
    };

    ItemTables();

    const ItemRow* FindItem(std::string_view name) const;

    /// By file name, then as written.
    std::vector<ItemRow> items;
    std::vector<Row> services;
    std::vector<Store> stores;

private:
    struct Table;

    void ReadTable(const Table& table);
    void ReadItem(const Table& table, Json fields);
    void ReadService(const Table& table, Json fields);
    bool IsNew(const ItemRow& row) const;
    void ListFurtherProducts(const Table& table);
    Store& StoreNamed(const std::string& name, Place place);
};
