#pragma once

#include "economy/catalogue/GenericObject.h"
#include "engine/assets/Asset.h"

/// The catalogue: every product and service, and the default currencies.
///
/// An `index` here is a catalogue index, by which stores and saves name an entry; it is no position in a list, and
/// products and services count theirs apart. Lookups give null or -1 when there is no such thing.
class TradingObject : public Asset {
public:
    static void Describe(Schema<TradingObject>& s);

    const ProductObject* GetProduct(int index) const;
    const ServiceObject* GetService(int index) const;
    const GenericObject* GetObject(int index, bool isProduct) const;
    /// These go by identity, so a copy is not found.
    int GetProductIndex(const ProductObject* product) const;
    int GetServiceIndex(const ServiceObject* service) const;

    const ProductObject* GetProductByInventoryID(eInventoryType type, int id) const;
    const ProductObject* GetProductByInventoryID(eInventoryType type, int id, int& index) const;
    const ProductObject* GetProductByName(std::string_view name) const;
    /// This one also logs a name that is not found.
    const ProductObject* GetProductByName(std::string_view name, int& index) const;
    const ProductObject* GetProductByGUID(const Guid& saveManagerId) const;
    const ProductObject* GetProductByGUID(const Guid& saveManagerId, int& index) const;
    const ServiceObject* GetServiceByName(std::string_view name) const;
    const ServiceObject* GetServiceByName(std::string_view name, int& index) const;

    Amounts GetPrice(const NStoreObject& store, const GenericObject& object, DateTime date) const;
    /// The object's own prices, in no store. Empty for an unknown index.
    Amounts GetPrice(const GenericObject& object, DateTime date) const { return object.GetPurchasePrices(date); }
    Amounts GetProductPrice(int index, DateTime date) const;
    Amounts GetServicePrice(int index, DateTime date) const;
    std::vector<const ProductObject*> GetAvailableProducts(DateTime date) const;
    std::vector<const ServiceObject*> GetAvailableServices(DateTime date) const;

    /// The GUID text of the first default currency.
    std::string defualtCurrency() const { return FirstDefaultCurrency().ToString(); }
    /// The object's first own currency if it uses one, else the first default one.
    Guid GetCurrency(int index, bool isProduct) const;
    /// The default currencies for null.
    const std::vector<NCurrency>& GetCurrencies(const GenericObject* object) const;
    const std::vector<NCurrency>& GetCurrencies(int index, bool isProduct) const;
    /// Takes a currency, an inventory item or a variable; see `FindCurrency`.
    int findCurrency(const auto& wanted) const { return FindCurrency(defualtCurrencies, wanted); }

    int version = 1;
    std::vector<ProductObject> Products;
    /// The catalogue index of the product at each position.
    std::vector<int> indexProducts;
    std::vector<ServiceObject> Services;
    std::vector<int> indexServices;
    std::vector<NCurrency> defualtCurrencies;

private:
    Guid FirstDefaultCurrency() const;

    /// Positions in `Products`, filled by the first lookup that needs them.
    mutable std::map<std::pair<eInventoryType, int>, std::size_t> idToIndex;
    mutable bool productsIndexed = false;
};
