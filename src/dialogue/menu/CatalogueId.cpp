/*
 * Turns an id or a name from the data into an index in a store, and that into an entry. Find and
 * Check both build on Resolve, with isProduct choosing between products and services.
 */
#include "dialogue/menu/CatalogueId.h"

#include <fmt/format.h>

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"

int CatalogueId::Resolve(const NStoreObject& store, bool isProduct) const {
    // A name wins over an id. The id is returned as it stands, without a look at the store.
    if (name.empty()) return id;
    return isProduct ? store.GetIndexOfProduct(store.GetProductByName(name))
                     : store.GetIndexOfService(store.GetServiceByName(name));
}

const GenericObject* CatalogueId::Find(const NStoreObject& store, bool isProduct) const {
    const int index = Resolve(store, isProduct);
    if (isProduct) return store.GetProduct(index);
    return store.GetService(index);
}

void CatalogueId::Check(const NStoreObject& store, bool isProduct, const Object& holder, ContentCheck& check) const {
    const GenericObject* entry = Find(store, isProduct);
    // Being found is not enough: an entry without an internal index is reported too.
    if (entry && store.GetInternalIndex(*entry) != kNone) return;
    check.Problem(holder, fmt::format("the store {} does not sell {}", store.storeName, ToString()));
}

void Codec<CatalogueId>::Read(CatalogueId& value, const Json& json, Reader& reader) {
    value.name = json.AsString();
    if (!json.IsString()) Codec<int>::Read(value.id, json, reader);
}
