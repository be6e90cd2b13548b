#pragma once

#include "economy/catalogue/OnTrade.h"

namespace Moorglade {

/// A sample service handler for the trading catalogue: a service that names it logs "Buy" when it is bought.
class testTradeScript : public OnTrade {
public:
    // It has no field that data sets.
    static void Describe(Schema<testTradeScript>&) {}

private:
    void OnBuyService(const ServiceObject& service, const NStoreObject& store, const Amounts& costs,
                      const std::vector<NCurrency>& currencies) override;
    /// The product counterpart; the catalogue never calls it.
    static void OnBuyProduct(const ProductObject& product, const NStoreObject& store, const Amounts& costs,
                             const std::vector<NCurrency>& currencies);
};

}  // namespace Moorglade
