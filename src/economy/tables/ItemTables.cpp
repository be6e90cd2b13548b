/*
 * Reads the table documents into one list of items, one of services and one of stores, from which
 * the rest of the economy is derived. The constructor makes two passes: the first reads rows and
 * creates stores, the second adds the products that a store sells from other tables, which may be
 * read later than its own. A row gets its table's defaults, then has its id and name tested, then
 * is compared with the rows before it. One that fails is reported and left out, so the first of
 * two clashing rows stays.
 */
#include "economy/tables/ItemTables.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Strings.h"
#include "save/VariableBase.h"

// One document as it is written. It lives only while the constructor runs.
struct ItemTables::Table {
    static void Describe(Schema<Table>& s) {
        s.Field("inventory", &Table::inventory);
        s.Field("extraVariables", &Table::extraVariables);
        s.Field("defaults", &Table::defaults);
        s.Field("rows", &Table::rows);
        s.Field("services", &Table::services);
        s.Field("store", &Table::store);
        s.Field("storeSettings", &Table::storeSettings);
        s.Field("alsoSells", &Table::alsoSells);
    }

    // Optional, because a table with only services or further products needs none.
    std::optional<eInventoryType> inventory;
    std::vector<ExtraVariable> extraVariables;
    Json defaults;
    std::vector<Json> rows;
    std::vector<Json> services;
    std::string store;
    Json storeSettings;
    std::vector<Json> alsoSells;
    // Not read from data: the constructor copies it from the document for use in problem reports.
    Place place;
};

namespace {

// Fills only the keys that the row lacks. With the default "food/{name}", the row "rice" gets
// "food/rice"; strings inside a list or object are copied unchanged.
Json WithDefaults(Json row, const Json& defaults) {
    const std::string name = row["name"].AsString();
    for (const auto& [key, value] : defaults.Entries()) {
        if (row.Find(key)) continue;
        Json filled = value.IsString() ? Json(Strings::Replace(value.AsString(), "{name}", name)) : value;
        // A problem with a filled value should point at the row, not at the shared defaults.
        filled.place = row.place;
        row.Set(key, std::move(filled));
    }
    return row;
}

// The id's upper limit keeps the index ranges of the inventories apart. A colon in a name would
// make a currency read as a saved number in `DeriveCurrency`.
bool HasIdAndName(const Json& row) {
    const int id = row["id"].AsInt(-1);
    const std::string& name = row["name"].AsString();
    if (!row["id"].IsInteger() || id < 0 || id >= ItemTables::kIdsPerInventory) {
        ReportProblem(row.place, fmt::format("expected an \"id\" from 0 to {}", ItemTables::kIdsPerInventory - 1));
        return false;
    }
    // Saved lists of new items are separated by commas.
    if (name.empty() || name.find_first_of(",:") != name.npos) {
        ReportProblem(row.place, "expected a \"name\" with no comma or colon");
        return false;
    }
    return true;
}

/// Made from the id and not the name, so that an item can be renamed.
Guid VariableId(const InventoryItemBase& item, std::string_view suffix = {}) {
    // Id 7 with the suffix "_level" is hashed as "#7_level" under the inventory's name. Changing
    // an id therefore gives the item another variable, and its saved count no longer matches.
    return VariableBase::DeriveId(EnumName(item.type), fmt::format("#{}{}", item.id, suffix));
}

}  // namespace

void ItemTables::ExtraVariable::Describe(Schema<ExtraVariable>& s) {
    s.Field("collection", &ExtraVariable::collection).Required();
    s.Field("variable", &ExtraVariable::data).Required();
}

ItemTables::ItemTables() {
    std::vector<Table> tables;
    Reader reader(Assets());
    for (const std::string& path : Assets().PathsUnder(kFolder)) {
        const Json& document = Assets().Document(path);
        if (document.IsNull()) continue;
        Table& table = tables.emplace_back();
        table.place = document.place;
        Codec<Table>::Read(table, document, reader);
        ReadTable(table);
    }
    // Waits until all items are known, so that the order of the documents does not matter to
    // "alsoSells".
    for (const Table& table : tables) ListFurtherProducts(table);
}

const ItemTables::ItemRow* ItemTables::FindItem(std::string_view name) const {
    const auto found = std::ranges::find_if(items, [&](const ItemRow& row) { return row.item.objectName == name; });
    return found == items.end() ? nullptr : &*found;
}

void ItemTables::ReadTable(const Table& table) {
    // `ReadItem` reads the inventory without a test and depends on this one.
    if (!table.rows.empty() && !table.inventory) return ReportProblem(table.place, "rows need an \"inventory\"");
    if (table.store.empty() && !(table.services.empty() && table.alsoSells.empty() && table.storeSettings.IsNull())) {
        return ReportProblem(table.place, "expected a \"store\"");
    }
    if (!table.store.empty()) {
        Store& store = StoreNamed(table.store, table.place);
        // Several tables may name the same store; for a key that two of them set, the later table
        // wins.
        for (const auto& [key, value] : table.storeSettings.Entries()) store.settings.Set(key, value);
    }
    for (const Json& row : table.rows) ReadItem(table, WithDefaults(row, table.defaults));
    for (const Json& row : table.services) ReadService(table, WithDefaults(row, table.defaults));
}

void ItemTables::ReadItem(const Table& table, Json fields) {
    if (!HasIdAndName(fields)) return;
    ItemRow row;
    row.item.type = *table.inventory;
    row.item.id = fields["id"].AsInt();
    row.item.objectName = fields["name"].AsString();
    const std::optional<Guid> givenId = Guid::Parse(fields["guid"].AsString());
    if (fields.Find("guid") && !givenId) Reader(Assets()).Expected(fields["guid"], "a GUID");
    // A GUID that cannot be parsed is reported above, and the item then gets the derived one like
    // a row that gives none.
    row.item.SetSaveManagerId(givenId.value_or(VariableId(row.item)));
    row.extraVariables = table.extraVariables;
    // The row has its own copy of the table's extra variables, and the name in the suffix keeps
    // the ids within one item apart.
    for (ExtraVariable& extra : row.extraVariables) extra.data.SetSmid(VariableId(row.item, "_" + extra.data.varName));
    // Type 2 with id 5 gives 2 * `kIdsPerInventory` + 5. Ids stay below that factor, so no two
    // inventories share an index.
    row.index = static_cast<int>(row.item.type) * kIdsPerInventory + row.item.id;
    row.isForSale = !table.store.empty();
    row.fields = std::move(fields);
    // Tested before the store's list grows, so a refused row leaves no entry there.
    if (!IsNew(row)) return;

    if (row.isForSale)
        StoreNamed(table.store, table.place).products.emplace_back(row.index, row.fields["storeModifiers"]);
    items.push_back(std::move(row));
}

bool ItemTables::IsNew(const ItemRow& row) const {
    const auto clash = std::ranges::find_if(items, [&](const ItemRow& other) {
        // Names have to be unique across all inventories, because `FindItem` searches by name
        // alone.
        return other.index == row.index || other.item.objectName == row.item.objectName;
    });
    if (clash == items.end()) return true;
    ReportProblem(row.fields.place,
                  fmt::format("\"{}\" has the {} of the item at {}", row.item.objectName,
                              clash->index == row.index ? "id" : "name", clash->fields.place.ToString()));
    return false;
}

void ItemTables::ReadService(const Table& table, Json fields) {
    if (!HasIdAndName(fields)) return;
    // A service's index is its bare id. Services are compared only with each other, so an item may
    // have the same number.
    const int index = fields["id"].AsInt();
    const auto clash = std::ranges::find_if(
        services, [&](const Row& other) { return other.index == index || other.fields["name"] == fields["name"]; });
    if (clash != services.end()) {
        return ReportProblem(fields.place, "the same id or name as the service at " + clash->fields.place.ToString());
    }
    // Takes the modifiers before the next line moves the fields away.
    StoreNamed(table.store, table.place).services.emplace_back(index, fields["storeModifiers"]);
    services.push_back({index, std::move(fields)});
}

void ItemTables::ListFurtherProducts(const Table& table) {
    if (table.store.empty()) return;
    for (const Json& name : table.alsoSells) {
        const ItemRow* row = FindItem(name.AsString());
        // Only an item that its own table puts up for sale has a product in the catalogue for
        // another store to list. The entry starts without modifiers of its own.
        if (row && row->isForSale) {
            StoreNamed(table.store, table.place).products.emplace_back(row->index, Json());
        } else {
            ReportProblem(name.place, "there is no product " + name.Dump());
        }
    }
}

// Adds the store when the name is new, so stores stand in the order of first mention. Callers use
// the reference at once, since adding another store may move the elements.
ItemTables::Store& ItemTables::StoreNamed(const std::string& name, Place place) {
    const auto found = std::ranges::find(stores, name, &Store::name);
    if (found != stores.end()) return *found;
    Store& store = stores.emplace_back();
    store.name = name;
    store.settings.place = place;
    return store;
}
