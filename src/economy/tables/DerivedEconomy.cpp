/*
 * Builds the documents of the economy in memory from the rows of `ItemTables`, so that an item's
 * data is written in one place. Registration hands over three functions: one for save variables,
 * one for inventories, and one for the catalogue with its stores. They share no state but the
 * tables. Their results refer to each other by the indices, ids and GUIDs that the tables hold, so
 * a change to one of these has to reach all three.
 */
#include "economy/tables/DerivedEconomy.h"

#include "economy/catalogue/TradingManager.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/tables/ItemTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "engine/object/AppState.h"
#include "save/VariableBase.h"
#include "save/definitions/DerivedVariables.h"

namespace {

using ItemRow = ItemTables::ItemRow;

/// What prices are in unless a row says otherwise.
constexpr std::string_view kDefaultCurrency = "coins";
/// The members of a row that describe its item. Any other is its product's.
constexpr std::string_view kItemMembers[] = {"id", "name", "guid", "owned", "limit", "sprite", "description"};
// Derived store ids run from 0 to one below this.
constexpr int kDerivedStoreIds = 1'000'000;

const ItemTables& Tables() {
    return Service<ItemTables>();
}

// Lets data write 50 where a list such as [50] is meant. The new list takes over the place, so
// that problems still point at the row. A null would become a list holding null, so callers test
// for the member first.
Json AsList(const Json& value) {
    if (value.IsArray()) return value;
    Json list = Json::Array{value};
    list.place = value.place;
    return list;
}

void DeriveVariables(DerivedVariables& variables) {
    for (const ItemRow& row : Tables().items) {
        const InventoryItemBase& item = row.item;
        // The GUID is the one that the inventory item carries, so both mean the same saved number.
        variables.Add(EnumName(item.type), item.VariableCompositeName(), row.fields["owned"].AsInt(),
                      item.SaveManagerId());
        for (const auto& [collection, extra] : row.extraVariables) {
            variables.Add(
                {collection, extra.GetExtraVariableName(item), extra.defaultValue, {}, extra.Smid(), extra.type});
        }
    }
}

// Starts from the item's own JSON and adds the members that the tables keep only as raw fields.
Json DeriveItem(const ItemRow& row) {
    Json item = ToJson(row.item);
    item.place = row.fields.place;
    item.Set("variableStatus", ToJson(eVariableStatus::Saved));
    item.Set("topAmmountLimit", row.fields["limit"]);
    item.Set("sprite", row.fields["sprite"]);
    item.Set("description", row.fields["description"]);
    // Appends to the list in the item's JSON. The result of `Find` is used untested, so `ToJson`
    // has to write that member even when it is empty.
    for (const auto& extra : row.extraVariables) item.Find("extraVariables")->Append(ToJson(extra.data));
    return item;
}

Json DeriveInventories() {
    // The map groups rows by inventory and orders the groups by enum value; within a group the
    // table order stays. An inventory without rows gets no asset.
    std::map<eInventoryType, Json::Array> itemsByType;
    for (const ItemRow& row : Tables().items) itemsByType[row.item.type].push_back(DeriveItem(row));

    Json::Array assets;
    Json::Array names;
    for (const auto& [type, items] : itemsByType) {
        names.emplace_back(EnumName(type));
        assets.push_back(Json::Object({{"name", InventoryDefinitions::GetInventoryName(EnumName(type))},
                                       {"inventoryType", ToJson(type)},
                                       {"inventoryObjects", items}}));
    }
    // The record of names is filled in the same loop as the assets, so it lists exactly the
    // inventories made here. Its own "type" differs from the one that the document gives the
    // others.
    assets.push_back(Json::Object(
        {{"name", InventoryDefinitions::kRegistryName}, {"type", "InventoriesRecord"}, {"inventoryNames", names}}));
    return Json::Object({{"type", "InventoryRecordBase"}, {"assets", assets}});
}

/// An item's name, a saved number's "Collection:Name", or an `NCurrency` spelled out.
Json DeriveCurrency(const Json& currency) {
    if (currency.IsObject()) return currency;
    // A colon is enough to tell a saved number from an item, because `ItemTables` refuses item
    // names that have one.
    if (const std::string& text = currency.AsString(); text.find(':') != std::string::npos) {
        // A number whose definition gives no GUID; the content check finds one that it names wrongly.
        const std::size_t colon = text.find(':');
        // "Wallet:gems" gives the collection "Wallet" and the name "gems"; a further colon would
        // stay in the name.
        const Guid id = VariableBase::DeriveId(text.substr(0, colon), text.substr(colon + 1));
        return Json::Object({{"variableSelected", true}, {"guid", id.ToString()}});
    }
    if (const ItemRow* row = Tables().FindItem(currency.AsString())) return ToJson(NCurrency(row->item));
    ReportProblem(currency.place, "there is no item " + currency.Dump());
    // An empty currency still takes up its position, so the other currencies stay lined up with
    // their costs.
    return ToJson(NCurrency());
}

/// Turns a row's short members into those of a `GenericObject`.
Json DerivePriced(const Json& row) {
    Json priced = row;
    // What remains of the row is passed on under its own keys, so the short forms have to go
    // first.
    for (const std::string_view key : {"id", "cost", "currency", "storeModifiers"}) priced.Erase(key);
    if (row.Find("cost")) priced.Set("costAmmounts", AsList(row["cost"]));
    // Only a row that names a currency turns the default off. A cost of 50 in "pearls" becomes the
    // amounts [50] and a list of one currency.
    if (!row["currency"].IsNull()) {
        Json currencies = AsList(row["currency"]);
        for (Json& currency : currencies.EditItems()) currency = DeriveCurrency(currency);
        priced.Set("defaultCurrency", false);
        priced.Set("costCurrencies", std::move(currencies));
    }
    return priced;
}

Json DeriveProduct(const ItemRow& row) {
    Json product = DerivePriced(row.fields);
    // The name goes too: a product finds its item by the inventory and id set below.
    for (const std::string_view key : kItemMembers) product.Erase(key);
    product.Set("inventory", ToJson(row.item.type));
    product.Set("inventoryId", row.item.id);
    // One zero for each cost, and at least one: the costs [10, 5] give the sale prices [0, 0].
    const Json nothing = Json::Array(std::max<std::size_t>(1, product["costAmmounts"].Items().size()), Json(0));
    product.Set("sellAmmounts", row.fields.Find("sell") ? AsList(row.fields["sell"]) : nothing);
    // The short form came along with the copied row, and its amounts now stand under the other
    // key.
    product.Erase("sell");
    return product;
}

Json DeriveCatalogue() {
    Json::Array products;
    // Runs parallel to `products`: the index at a position belongs to the product at that
    // position. Both grow together, past the test for sale. Services pair up in the same way.
    Json::Array productIndices;
    for (const ItemRow& row : Tables().items) {
        if (!row.isForSale) continue;
        products.push_back(DeriveProduct(row));
        productIndices.emplace_back(row.index);
    }
    Json::Array services;
    Json::Array serviceIndices;
    for (const ItemTables::Row& row : Tables().services) {
        services.push_back(DerivePriced(row.fields));
        serviceIndices.emplace_back(row.index);
    }
    // The name is the catalogue's path without the folder and the slash after it, which is what
    // the added 1 skips.
    return Json::Object({{"name", TradingManager::kCataloguePath.substr(TradingManager::kStoresFolder.size() + 1)},
                         {"type", "TradingObject"},
                         {"Products", products},
                         {"indexProducts", productIndices},
                         {"Services", services},
                         {"indexServices", serviceIndices},
                         {"defualtCurrencies", AsList(DeriveCurrency(kDefaultCurrency))}});
}

// Splits the pairs into two lists that match by position. An entry without modifiers still gets a
// container, or those after it would belong to the wrong product.
void SetEntries(Json& store, std::string_view idsKey, std::string_view modifiersKey,
                const std::vector<std::pair<int, Json>>& entries) {
    Json::Array indices;
    Json::Array containers;
    for (const auto& [index, modifiers] : entries) {
        indices.emplace_back(index);
        containers.push_back(Json::Object({{"modifiers", modifiers}}));
    }
    store.Set(idsKey, indices);
    store.Set(modifiersKey, Json::Object({{"arrayModifiers", containers}}));
}

/// Preferences are keyed by it, so it follows from the name alone, the same on every machine.
int DeriveStoreId(std::string_view name) {
    // Seven hex digits reach 268,435,455 at most, which fits an int; eight might not. The digits
    // "00f4241" are 1,000,001 and give the id 1. Two names can meet in one id, which `CheckStore`
    // reports.
    const std::string digits = VariableBase::DeriveId(TradingManager::kStoresFolder, name).ToString().substr(0, 7);
    return std::stoi(digits, nullptr, 16) % kDerivedStoreIds;
}

Json DeriveStore(const ItemTables::Store& source) {
    Json store = source.settings;
    // Set after the settings are copied, so a table's settings cannot override the name or the
    // entry lists.
    store.Set("name", source.name);
    store.Set("storeName", source.name);
    // A given id wins. Without one, renaming a store changes its id, and with it the keys of its
    // preferences.
    if (!store.Find("idStore")) store.Set("idStore", DeriveStoreId(source.name));
    SetEntries(store, "itemIds", "modifiers", source.products);
    SetEntries(store, "servicesIds", "servicesModifiers", source.services);
    return store;
}

Json DeriveStores() {
    // The catalogue shares the document with the stores and names its own type.
    Json::Array assets{DeriveCatalogue()};
    for (const ItemTables::Store& store : Tables().stores) assets.push_back(DeriveStore(store));
    return Json::Object({{"type", "NStoreObject"}, {"assets", assets}});
}

}  // namespace

// The functions are passed and not called, so no table is read at this point.
void RegisterDerivedEconomy(Registry& registry) {
    DerivedVariables::Register(registry, ItemTables::kFolder, VarOwner::InventoryManager, DeriveVariables);
    registry.AddDerivedDocument(std::string(InventoryDefinitions::kFolder), DeriveInventories);
    registry.AddDerivedDocument(std::string(TradingManager::kStoresFolder), DeriveStores);
}
