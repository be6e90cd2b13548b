#pragma once

#include "economy/inventory/InventoryItemBase.h"

struct ProductObject;

/// A field that names an inventory item as its table does ("salmon_nigiri"); the content check looks the name up.
/// It gives the ids that code and saves go by.
class ItemRef {
public:
    ItemRef() = default;
    explicit ItemRef(std::string name) : name(std::move(name)) {}

    /// False for a field that data left out.
    bool IsSet() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    /// Null when there is no such item, or nothing sells it.
    const InventoryItemBase* Item() const;
    const ProductObject* Product() const;
    /// The product's catalogue index, or -1.
    int ProductIndex() const;
    /// The GUID of the item's count variable, or the empty one.
    Guid SaveManagerId() const;

    void Read(const Json& json, Reader& reader, std::string_view nameKind);

private:
    std::string name;
};

/// An `ItemRef` whose item must be for sale.
class ProductRef : public ItemRef {
public:
    using ItemRef::ItemRef;
};

template <std::derived_from<ItemRef> T>
struct Codec<T> : CopiedByValue<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        value.Read(json, reader, std::same_as<T, ProductRef> ? "product" : "item");
    }
    static Json Write(const T& value) { return value.Name(); }
};
