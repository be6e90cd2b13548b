#pragma once

#include "engine/object/Schema.h"

class NStoreObject;
struct GenericObject;

/// Names a product or a service of the catalogue. Data writes its id or, more readably, its name.
class CatalogueId {
public:
    static constexpr int kNone = -1;

    bool IsSet() const { return id != kNone || !name.empty(); }
    /// `kNone` for a name that the catalogue lacks.
    int Resolve(const NStoreObject& store, bool isProduct) const;
    /// Null when the catalogue has no such entry.
    const GenericObject* Find(const NStoreObject& store, bool isProduct) const;
    /// Reports an entry that the store does not sell.
    void Check(const NStoreObject& store, bool isProduct, const Object& holder, ContentCheck& check) const;
    std::string ToString() const { return name.empty() ? std::to_string(id) : name; }

private:
    friend struct Codec<CatalogueId>;

    int id = kNone;
    std::string name;
};

template <>
struct Codec<CatalogueId> : CopiedByValue<CatalogueId> {
    static void Read(CatalogueId& value, const Json& json, Reader& reader);
    static Json Write(const CatalogueId& value) { return value.ToString(); }
};
