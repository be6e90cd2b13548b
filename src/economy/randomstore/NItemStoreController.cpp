/*
 * Shows one store entry and carries a tap on its button through to a purchase. Setup binds the
 * entry and its screen, wires the button and draws. Buying goes through the entry first, then the
 * screen records the sale, then the save is written and the view redrawn.
 */
#include "economy/randomstore/NItemStoreController.h"

#include "core/time/NTimeManager.h"
#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentName.h"
#include "engine/base/NumberText.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "save/SaveManager.h"

namespace {

const ContentName kSold{"string", "Store_Sold"};
const ContentName kPrice{"string", "Store_Price"};

}  // namespace

void NItemStoreControllerBase::Setup(NStoreControllerBase::Entry entry, Ref<NStoreControllerBase> screen) {
    model = std::move(entry);
    controller = screen;
}

void NItemStoreController::Describe(Schema<NItemStoreController>& s) {
    s.Field("itemImage", &NItemStoreController::itemImage).Required();
    s.Field("price", &NItemStoreController::price).Required();
    s.Field("buyButton", &NItemStoreController::buyButton).Required();
}

void NItemStoreController::Setup(NStoreControllerBase::Entry entry, Ref<NStoreControllerBase> screen) {
    NItemStoreControllerBase::Setup(std::move(entry), screen);
    // A view may be set up again, and a second listener would make one tap buy twice.
    buyButton->onClick.RemoveAll(this);
    if (IsOnOffer()) buyButton->onClick.Add(this, &NItemStoreController::OnBuy);
    Refresh();
}

// Call this for an entry on offer: it dereferences both the entry and its screen. The price is
// asked for at the current time on each call.
double NItemStoreController::Price() const {
    return controller->Store().GetPrice(*model->Item(), NTimeManager::CurrentTime()).at(0);
}

void NItemStoreController::Refresh() {
    itemImage->Owner().SetActive(IsOnOffer());
    // Empty and sold entries leave here, before the picture and price are read from `model`.
    if (!IsOnOffer()) return price->Show(kSold);
    itemImage->sprite = model->InventoryItem()->sprite;
    price->Show(kPrice, NumberText::FromDouble(Price()));
}

void NItemStoreController::OnBuy() {
    // The button stays wired after a sale, so the offer is checked again. The sale is recorded
    // just when the entry's own purchase succeeds.
    if (IsOnOffer() && model->OnBuy(*controller, 1)) {
        model = controller->OnBuyItem(model);
        // The sold mark is a preference, and must not reach the disk ahead of the purchase.
        SaveManager::SerializeIfDirty();
    }
    Refresh();
}
