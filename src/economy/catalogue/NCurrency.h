#pragma once

#include <span>

#include "engine/base/Guid.h"
#include "engine/object/Schema.h"

class VariableBase;
struct InventoryItemBase;

/// Names a currency: a saved number, or the units of an inventory item. One that names nothing reads as 0 and ignores
/// writes.
class NCurrency {
public:
    static void Describe(Schema<NCurrency>& s);

    NCurrency() = default;
    /// Stays empty for null.
    explicit NCurrency(const VariableBase* variable);
    explicit NCurrency(const InventoryItemBase& item);

    /// The empty GUID, after an error, when the text is none.
    Guid GetGuid() const;
    const std::string& GetGuidString() const { return guid; }
    bool isVariable() const { return variableSelected; }
    bool isInventoryItem() const { return !variableSelected; }
    /// Null for a variable.
    const InventoryItemBase* GetInventoryItem() const;
    /// Whether a balance written to it is kept.
    bool Exists() const;

    /// An item's units are whole: fractions are cut off.
    double GetValue() const;
    void SetValue(double value) const;
    void AddValue(double value) const;

    /// "coins", and "Currency/coins" or "Collection:Name"; "<none>" when it names nothing.
    std::string GetName() const;
    std::string GetFullName() const;

    bool operator==(const NCurrency&) const = default;
    std::size_t GetHashCode() const;

private:
    const VariableBase* Variable() const;

    bool variableSelected = false;
    std::string guid;
};

/// The last position in `currencies` of that very element, or of a currency on that item or variable; else -1.
int FindCurrency(std::span<const NCurrency> currencies, const NCurrency& currency);
int FindCurrency(std::span<const NCurrency> currencies, const InventoryItemBase& item);
int FindCurrency(std::span<const NCurrency> currencies, const VariableBase& variable);
