/*
 * Prices and trades one catalogue entry shown by a random store. The modifier is looked up once,
 * at construction, and kept, so both cost getters go on using it however long the entry lives.
 * Buying is passed to the controller's store by index, while selling goes straight to the product.
 */
#include "economy/randomstore/NStoreItemBase.h"

#include "core/time/NTimeManager.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/randomstore/NStoreController.h"

void NStoreItemSerializable::Describe(Schema<NStoreItemSerializable>& s) {
    s.Field("itemId", &NStoreItemSerializable::itemId);
    s.Field("tierUnlocked", &NStoreItemSerializable::tierUnlocked);
    s.Field("prefId", &NStoreItemSerializable::prefId);
}

NStoreItemBase::NStoreItemBase(const InventoryItemBase* model, const GenericObject* item, const NEconomyModifier* mod,
                               int index)
    : item(item), inventoryItem(model), modifier(mod), index_(index) {}

NStoreItemBase::NStoreItemBase(const ProductObject& product)
    : NStoreItemBase(product.GetInventoryItem(), &product, product.GetModifier(NTimeManager::CurrentTime()),
                     product.index()) {}

NStoreItemBase::NStoreItemBase(const InventoryItemBase* model, const ServiceObject& service, int index)
    : NStoreItemBase(model, &service, service.GetModifier(NTimeManager::CurrentTime()), index) {}

double NStoreItemBase::Cost() const {
    if (!item) return 0;
    return modifier ? modifier->Apply(item->costAmmount()) : item->costAmmount();
}

Amounts NStoreItemBase::Costs() const {
    if (!item) return {};
    Amounts costs = item->costAmmounts;
    if (!modifier) return costs;
    // An additive modifier is applied to each cost in turn, while any other kind takes the whole
    // list through `GetPrices`.
    if (!modifier->costAdditive) return modifier->GetPrices(costs);
    for (double& cost : costs) cost = modifier->Apply(cost);
    return costs;
}

bool NStoreItemBase::OnBuy(const NStoreControllerBase& controller, int quantity) {
    if (IsSold()) return false;
    const NStoreObject& store = controller.Store();
    // The item's dynamic type decides which of the store's two calls receives `index_`.
    const bool isProduct = dynamic_cast<const ProductObject*>(item) != nullptr;
    return isProduct ? store.buyProduct(index_, quantity) : store.buyService(index_, quantity);
}

bool NStoreItemBase::OnSell() {
    // The cast gives null for a service or a missing item, so neither can be sold back.
    const auto* product = dynamic_cast<const ProductObject*>(item);
    return product && product->SellItem(1);
}
