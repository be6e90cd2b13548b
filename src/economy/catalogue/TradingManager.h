#pragma once

#include "economy/catalogue/NStoreObject.h"
#include "economy/catalogue/TradingObject.h"

/// The entry to the catalogue and the stores, which load on first use. See docs/economy.md.
class TradingManager {
public:
    static constexpr std::string_view kStoresFolder = "Stores";
    static constexpr std::string_view kCataloguePath = "Stores/Trading";

    /// While the asset is missing, each call tries again and gives an empty catalogue.
    static const TradingObject& tradingObject();
    static void SetTradingObject(Ref<TradingObject> replacement);
    static void InitializeTrading();

    static const std::vector<Ref<NStoreObject>>& Stores();
    /// Empty, or -1, when there is no such store.
    static Ref<NStoreObject> GetStore(int index);
    static Ref<NStoreObject> GetStore(std::string_view name) { return GetStore(GetStoreIndex(name)); }
    static int GetStoreIndex(std::string_view name);

    static int GetProductIndex(const ProductObject* product) { return tradingObject().GetProductIndex(product); }
    static int GetServiceIndex(const ServiceObject* service) { return tradingObject().GetServiceIndex(service); }
    static const std::vector<NCurrency>& GetDefaultCurrencies() { return tradingObject().defualtCurrencies; }
};
