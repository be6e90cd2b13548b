/*
 * Checks the items, services and stores after the tables have been turned into a catalogue and
 * stores. Rows are matched by index with the objects made from them, so the rules test the
 * finished object while the message points at the row. Prices and time windows have helpers that
 * the three kinds of check share. A problem is reported and the run goes on to the next row or
 * store.
 */
#include "economy/tables/EconomyCheck.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/catalogue/OnTrade.h"
#include "economy/catalogue/TradingManager.h"
#include "economy/tables/ItemTables.h"
#include "engine/assets/ContentCheck.h"
#include "engine/object/AppState.h"

namespace {

using enum eInventoryType;

/// Their screens show the base cost, and the stars count it.
constexpr eInventoryType kFixedPriceInventories[] = {
    Tables, WallDecorations, FloorDecorations, Employees,      Walls,    Floors,
    Doors,  MainBar,         KelpBelt,         EmployeePlaces, MainTable};
/// In place of a description, this marks the product that stands for an employee themselves.
constexpr std::string_view kEmployeeMark = "main";

bool IsWindowInRange(const NewGenericTimeInfo& window) {
    // Ordering the ends first allows a window that wraps: hours 22 to 4 give low 4 and high 22,
    // and pass.
    const auto [low, high] = std::minmax(window.fromLapse, window.toLapse);
    switch (window.lapseType) {
        case Modifier::hour: return low >= 0 && high <= 23;
        case Modifier::day: return low >= 0 && high <= 6;
        case Modifier::date: return low >= 1 && high <= 366;
        // These cannot wrap, so 2030 to 2026 fails.
        default: return window.fromLapse <= window.toLapse;
    }
}

void CheckWindows(ContentCheck& check, Place place, std::span<const NEconomyModifier> modifiers) {
    for (const NEconomyModifier& modifier : modifiers) {
        // A modifier without windows passes, and one with several bad windows is reported once.
        if (std::ranges::all_of(modifier.timeLapse.lapses, IsWindowInRange)) continue;
        check.Problem(place, "expected windows of hours 0 to 23, days 0 to 6, dates 1 to 366, or years in order");
    }
}

void CheckPriced(ContentCheck& check, Place place, const GenericObject& object) {
    // Costs are doubles, so 2.5 and -1 both fail while 3 passes.
    const auto isWhole = [](double cost) { return cost >= 0 && cost == std::floor(cost); };
    if (!std::ranges::all_of(object.costAmmounts, isWhole)) check.Problem(place, "expected whole costs of 0 or more");

    const std::vector<NCurrency>& currencies = object.Currencies();
    if (object.costAmmounts.size() != currencies.size()) check.Problem(place, "expected one cost for each currency");
    for (const NCurrency& currency : currencies) {
        // A misspelt "Collection:Name" still derives a GUID, so the GUID is noted as a variable's
        // name to be checked.
        if (currency.isVariable()) check.NoteName("variable", currency.GetGuidString(), place);
        // The count is made for each entry, so a currency listed twice is reported twice.
        if (std::ranges::count(currencies, currency) > 1) check.Problem(place, "a currency is listed twice");
    }
    // The mark stands where a string key would, and must not be noted as one.
    if (!object.descriptionKey.empty() && object.descriptionKey != kEmployeeMark) {
        check.NoteName("string", object.descriptionKey, place);
    }
    CheckWindows(check, place, object.modifiers);
}

void CheckItem(ContentCheck& check, const ItemTables::ItemRow& row) {
    const Place place = row.fields.place;
    if (row.fields.Find("owned") && !row.fields["owned"].IsInteger())
        check.Problem(place, "expected a count in \"owned\"");
    const ProductObject* product = TradingManager::tradingObject().GetProduct(row.index);
    if (!product) {
        // An item that is not for sale has no product, so a cost on its row would have no effect.
        if (row.fields.Find("cost")) check.Problem(place, "a cost needs a table with a \"store\"");
        return;
    }
    CheckPriced(check, place, *product);
    // `DeriveProduct` fills in a zero for each cost when "sell" is left out, so a row with costs
    // and no "sell" passes.
    if (product->sellAmmounts.size() != product->costAmmounts.size()) {
        check.Problem(place, "expected one sale price for each cost");
    }
}

void CheckService(ContentCheck& check, const ItemTables::Row& row) {
    const ServiceObject* service = TradingManager::tradingObject().GetService(row.index);
    if (!service) return;
    CheckPriced(check, row.fields.place, *service);
    // The handler is created only to see whether its name is known, and is then dropped. A service
    // that names none passes.
    if (service->NamesHandler() && !OnTrade::Create(service->classToExcecute)) {
        check.Problem(row.fields.place, fmt::format("there is no service handler \"{}\"", service->classToExcecute));
    }
}

void CheckStore(ContentCheck& check, const NStoreObject& store) {
    CheckWindows(check, store.DefinedAt(), store.storeModifier);
    for (const NStoreObject::ModifiersList* vault : {&store.modifiers, &store.servicesModifiers}) {
        for (const auto& entry : vault->arrayModifiers) CheckWindows(check, store.DefinedAt(), entry.modifiers);
    }
    for (const ProductObject* product : store.GetAllProducts()) {
        // A modifier can reach a product from the whole store, from the product itself or from its
        // entry in this store; one of them is enough.
        const bool isModified =
            !store.storeModifier.empty() || !product->modifiers.empty() || !store.EntryModifiers(*product).empty();
        if (isModified && std::ranges::count(kFixedPriceInventories, product->inventory) > 0) {
            check.Problem(store, fmt::format("furniture and outfits take no price modifiers: \"{}\"", product->name()));
        }
    }
    // The count includes this store, hence more than 1. Of two stores with the same id, each is
    // reported.
    if (std::ranges::count(TradingManager::Stores(), store.idStore, &NStoreObject::idStore) > 1) {
        check.Problem(store, fmt::format("another store has the \"idStore\" {}", store.idStore));
    }
}

}  // namespace

// Goes by table rows and not by catalogue products, so that items which are not for sale are
// checked too.
void CheckEconomy(ContentCheck& check) {
    const ItemTables& tables = Service<ItemTables>();
    for (const ItemTables::ItemRow& row : tables.items) CheckItem(check, row);
    for (const ItemTables::Row& row : tables.services) CheckService(check, row);
    for (const Ref<NStoreObject>& store : TradingManager::Stores()) CheckStore(check, *store);
}
