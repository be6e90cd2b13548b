#include "economy/currency/Wallet.h"

#include "core/hub/Singleton.h"
#include "economy/currency/CurrencyController.h"

namespace Wallet {

Ref<CurrencyController> Current() {
    // The kitchen hides the bar, and a payment made then still reaches it.
    return FindCached<CurrencyController, Include::Inactive>();
}

}  // namespace Wallet
