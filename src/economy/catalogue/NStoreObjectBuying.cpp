/*
 * Carries out purchases: each public method ends in Buy, which checks that the store lists the
 * entry and runs the purchase under a guard. The purchase first checks that delivery is possible,
 * then makes a Bill, which takes the price and the balances once. If the bill is affordable, the
 * purchase is reported, then PayFor takes the money and delivers. Failures are thrown as
 * exceptions up to Buy's guard, while too little money is a plain false.
 */
#include "core/time/NTimeManager.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/catalogue/OnTrade.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/backend/CorbelManager.h"

namespace {

/// What one purchase would cost the player now.
class Bill {
public:
    /// Throws when the object's currencies are amiss, or a balance cannot be read.
    Bill(const NStoreObject& store, const GenericObject& object, int quantity)
        : price(store.GetPrice(object, NTimeManager::CurrentTime())),
          balances(object.CurrencyValues()),
          object(object),
          remainder(balances) {
        // Must come before the loop, which uses each cost's position to index the balances.
        if (!object.FitsCurrencies(price)) throw std::runtime_error("it lacks a currency for each cost");
        // With a balance of 100 and a price of 30, three units leave 10 and four leave -20, which
        // IsAffordable refuses.
        for (std::size_t i = 0; i < price.size(); ++i) remainder[i] -= price[i] * quantity;
    }

    // The lowest remainder decides, so one currency that falls short refuses the whole purchase.
    bool IsAffordable() const { return std::ranges::min(remainder) >= 0; }

    /// Gives the money back when `deliver` throws.
    void PayFor(const std::function<void()>& deliver) const {
        // Payment is inside the try as well, so a failure partway through several currencies is
        // undone too.
        try {
            // Writes absolute balances, so it must come before delivery: if the product's item is
            // also one of the currencies, units delivered first would be overwritten.
            object.SetCurrencyValues(remainder);
            deliver();
        } catch (const std::exception&) {
            // Puts back the balances read when the bill was made, which also undoes what `deliver`
            // did to these currencies before it threw.
            object.SetCurrencyValues(balances);
            throw;
        }
    }

    /// For one unit.
    const Amounts price;
    const Amounts balances;

private:
    // A reference, so the bill must not outlive the object.
    const GenericObject& object;
    // Must stay declared below `balances`: members are initialised in order of declaration, and
    // this one starts as a copy of it.
    Amounts remainder;
};

/// The event's name is also that of the parameter that says what was bought.
void ReportToBackend(const std::string& event, const std::string& name, const Bill& bill) {
    CorbelManager::SendEvents(event, {{event, name}, {"Price", bill.price[0]}, {"Money", bill.balances[0]}});
}

void ReportProduct(const NStoreObject& store, const ProductObject& product, const Bill& bill) {
    ReportToBackend("ItemBrought", product.name(), bill);
    MWAnalyticsAdapter::SendEvent("ItemBrought", {{"Name", product.name()},
                                                  {"Price", bill.price[0]},
                                                  {"TotalItems", store.GetUnlockedProducts().size()},
                                                  {"IdStore", store.idStore},
                                                  {"StoreName", store.storeName}});
}

bool PurchaseProduct(const NStoreObject& store, const ProductObject& product, int quantity) {
    const InventoryItemBase* item = product.GetInventoryItem();
    // Checked before any money moves, since delivery adds to that count.
    if (!item || !item->HasCountVariable()) throw std::runtime_error("it has no item with a count variable");
    const Bill bill(store, product, quantity);
    if (!bill.IsAffordable()) return false;

    // Another item's unreadable count costs the report, not the purchase.
    RunGuarded("reporting a purchase", [&] { ReportProduct(store, product, bill); });
    // Runs after the report, so TotalItems there doesn't yet count this purchase.
    bill.PayFor([&] { item->AddPersistent(quantity); });
    return true;
}

bool PurchaseService(const NStoreObject& store, const ServiceObject& service, int quantity) {
    // Makes a handler just to see that it can be made, and drops it before payment. A service that
    // names none passes.
    if (service.NamesHandler() && !OnTrade::Create(service.classToExcecute)) {
        throw std::runtime_error(fmt::format("there is no service handler \"{}\"", service.classToExcecute));
    }
    const Bill bill(store, service, quantity);
    if (!bill.IsAffordable()) return false;

    ReportToBackend("ServiceBrought", service.name, bill);
    MWAnalyticsAdapter::SendEventTo(service.name + "_ServiceBrought",
                                    MWAnalyticsAdapter::Providers{AnalyticProviders::Stagekit});
    bill.PayFor([&] { service.excecuteBuyClass(store, bill.price, service.Currencies()); });
    return true;
}

/// `entry` is null for an index that the catalogue lacks.
template <class Entry>
bool Buy(const NStoreObject& store, std::string_view kind, int index, const Entry* entry, int quantity,
         bool (*purchase)(const NStoreObject&, const Entry&, int)) {
    if (!entry || store.GetInternalIndex(*entry) < 0) {
        Log::Error("The {} {} dont exist in this store ({})", kind, index, store.storeName);
        return false;
    }
    bool bought = false;
    // A quantity of 0 or less is refused without a charge; a negative one would raise the balance.
    // `bought` stays false if the purchase throws.
    RunGuarded(fmt::format("buying {} {} in {}", kind, index, store.storeName),
               [&] { bought = quantity > 0 && purchase(store, *entry, quantity); });
    return bought;
}

}  // namespace

bool NStoreObject::TryBuy(const GenericObject& object, int quantity) const {
    if (const auto* product = dynamic_cast<const ProductObject*>(&object)) return buyProduct(*product, quantity);
    const auto* service = dynamic_cast<const ServiceObject*>(&object);
    return service && buyService(*service, quantity);
}

bool NStoreObject::buyProduct(const ProductObject& product, int quantity) const {
    return buyProduct(product.index(), quantity);
}

bool NStoreObject::buyProduct(int index, int quantity) const {
    // GetProduct searches the whole catalogue; Buy then turns away what this store doesn't list.
    return Buy(*this, "product", index, GetProduct(index), quantity, PurchaseProduct);
}

bool NStoreObject::buyService(const ServiceObject& service, int quantity) const {
    return buyService(service.index(), quantity);
}

bool NStoreObject::buyService(int index, int quantity) const {
    return Buy(*this, "service", index, GetService(index), quantity, PurchaseService);
}
