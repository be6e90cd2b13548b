/*
 * Two trade hooks that ignore the item bought, the store, the costs and the currencies, and only
 * write a line to the log.
 */
#include "qa/scenes/TestTradeScript.h"

#include "engine/base/Log.h"

namespace Moorglade {

void testTradeScript::OnBuyService(const ServiceObject&, const NStoreObject&, const Amounts&,
                                   const std::vector<NCurrency>&) {
    Log::Info("Buy");
}

void testTradeScript::OnBuyProduct(const ProductObject&, const NStoreObject&, const Amounts&,
                                   const std::vector<NCurrency>&) {
    Log::Info("Buy");
}

}  // namespace Moorglade
