#pragma once

#include "engine/object/Schema.h"

enum class eInventoryType;
struct InventoryItemBase;

/// Names an item of an inventory by its `id` or, without one, by its `name`.
struct NActivityInventoryItem {
    static constexpr int kByName = -1;

    static void Describe(Schema<NActivityInventoryItem>& s);

    /// Null when the inventory or the item is missing.
    const InventoryItemBase* Item() const;
    /// A missing item is a fault, and counts as none owned.
    int Units() const;
    bool IsUnlocked() const { return Units() != 0; }
    void CheckContent(ContentCheck& check, Place place) const;

    int id = kByName;
    eInventoryType type{};
    std::string name;
};

/// A condition on how many of an item the player has.
struct NActivityRequiredInventoryItem : NActivityInventoryItem {
    /// `Default` asks only that the item is unlocked.
    enum class Mode { Default, Equals, GreaterThan, SmallerThan };

    static void Describe(Schema<NActivityRequiredInventoryItem>& s);

    bool Holds() const;

    Mode mode = Mode::Default;
    int quantity = 1;
};

/// An item of the `Items` inventory of which creating the activity spends one, whatever the `quantity`.
struct NActivityConsumableInventoryItem : NActivityInventoryItem {
    static void Describe(Schema<NActivityConsumableInventoryItem>& s);

    NActivityConsumableInventoryItem();

    int quantity = 0;
};
