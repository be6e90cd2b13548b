/*
 * Fills an item log with the products of several stores. The list and the dots are built once, on
 * creation, while the tally and the slots are redrawn on each showing, so that they match what the
 * player owns by then. Each slot finds its product through the log above it, by the item's number
 * in the whole list.
 */
#include "economy/itemlog/PantryLog.h"

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentName.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Image.h"

namespace {

const ContentName kTally{"string", "Pantry_Tally"};

// A product without an inventory item counts as not owned.
bool IsOwned(const ProductObject* product) {
    const InventoryItemBase* item = product->GetInventoryItem();
    return item && item->IsUnlocked();
}

}  // namespace

void PantryLog::Describe(Schema<PantryLog>& s) {
    s.Extends<ItemLogGridWindow>();
    s.Field("stores", &PantryLog::stores).Required();
    s.Field("dotTemplate", &PantryLog::dotTemplate).Required();
    s.Field("dotsHolder", &PantryLog::dotsHolder).Required();
    s.Field("tally", &PantryLog::tally).Required();
}

void PantryLog::OnCreate() {
    // This must come first, as it gives the pages their window. Without the window, or before the
    // products are added, PageLimit would be 0 and only one dot would be made.
    ItemLogGridWindow::OnCreate();
    // Store order is kept, and a product sold by two stores is listed and counted twice.
    for (const Ref<NStoreObject>& store : stores) std::ranges::copy(store->GetAllProducts(), back_inserter(products));
    // PageLimit is the last page's number, hence the inclusive test: a limit of 2 makes three
    // dots.
    for (int page = 0; page <= pages.at(0)->PageLimit(); ++page) {
        PageCircles.push_back(Instantiate(dotTemplate, dotsHolder));
    }
}

void PantryLog::OnShown() {
    tally->Show(kTally, static_cast<int>(std::ranges::count_if(products, IsOwned)), TotalOrderedItems());
    for (const Ref<ItemLogPageCore>& page : pages) {
        // A log of one page has no second one for the carousel to start with.
        page->SetCurrentPage(page->CurrentPage());
        page->DrawItems();
    }
}

void PantryLogSlot::Describe(Schema<PantryLogSlot>& s) {
    s.Field("card", &PantryLogSlot::card).Required();
    s.Field("icon", &PantryLogSlot::icon).Required();
    s.Field("label", &PantryLogSlot::label).Required();
    s.Field("lock", &PantryLogSlot::lock).Required();
    s.Field("silhouette", &PantryLogSlot::silhouette);
}

void PantryLogSlot::Configure(int i, int startIndex) {
    const ProductObject& product = GetComponentInParent<PantryLog>()->ProductAt(startIndex + i);
    const bool isOwned = IsOwned(&product);
    // DisableSlot may have hidden the card on an earlier draw.
    card->SetActive(true);
    icon->sprite = product.sprite();
    icon->color = isOwned ? kWhite : silhouette;
    label->SetKey(product.nameKey);
    lock->SetActive(!isOwned);
}
