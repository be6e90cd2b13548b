/*
 * Makes a purchase serve as a flowchart condition: evaluating it buys one unit, and the store's
 * answer is the result. Evaluating it again therefore tries to buy again.
 */
#include "dialogue/menu/TryBuy.h"

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"

void TryBuy::Describe(Schema<TryBuy>& s) {
    s.Field("itemIds", &TryBuy::itemIds);
    s.Field("Store", &TryBuy::Store);
    s.Field("product", &TryBuy::product);
}

bool TryBuy::EvaluateCondition() {
    // Must come before the store is used. An incomplete command counts as a failed purchase.
    if (!HasNeededProperties()) return false;
    // The index belongs to either the products or the services, so the lookup and the purchase
    // must go by the same flag.
    const int index = itemIds.Resolve(*Store, product);
    return product ? Store->buyProduct(index, 1) : Store->buyService(index, 1);
}

void TryBuy::CheckContent(ContentCheck& check) {
    ConditionCommand::CheckContent(check);
    if (!HasNeededProperties()) return check.Problem(*this, GetSummary());
    itemIds.Check(*Store, product, *this, check);
}

std::string TryBuy::GetSummary() const {
    // These first two errors match the two parts of HasNeededProperties, so CheckContent always
    // has a message to report when that fails.
    if (!Store) return "Error: No store selected";
    if (!itemIds.IsSet()) return "Error: No product/service selected";
    const std::string_view kind = product ? "Product" : "Service";
    // Tested before the index is resolved, so that no name is read for an entry the store lacks.
    if (!itemIds.Find(*Store, product)) return fmt::format("{} (Invalid {} ID)", Store->storeName, kind);

    const int index = itemIds.Resolve(*Store, product);
    const std::string name = product ? Store->GetProduct(index)->name() : Store->GetService(index)->name;
    return fmt::format("Store: \"{}\" {}: \"{}\"", Store->storeName, kind, name);
}

Color TryBuy::GetButtonColor() const {
    return *Color::Parse("#fdfd96");
}
