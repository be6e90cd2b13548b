#pragma once

// Records that saved variables hold as JSON text: `ToJson(record).Dump()`. Saves depend on their members' names.

#include "engine/object/Schema.h"

/// `Disabled` is repaired or never broken; `Display` waits for its repair.
enum class BrokenActivityState { Disabled, Display, Fixing };

/// The repair of one breakable piece.
struct BrokenItem {
    static void Describe(Schema<BrokenItem>& s);

    BrokenActivityState state = BrokenActivityState::Disabled;
    /// The date at which the countdown ends.
    std::string waitTime;
};

/// What stands in one furniture slot, and what has been bought for it, by inventory id.
struct DecorationJsonClass {
    static void Describe(Schema<DecorationJsonClass>& s);

    /// "R1_Table_3"
    std::string name;
    int scene = 0;
    int index = 0;
    /// -1 for none.
    int currentSprite = -1;
    std::vector<int> purchasedSprites;
};

/// The outfits of one employee in one restaurant, by inventory id.
struct EmployeeData {
    static void Describe(Schema<EmployeeData>& s);

    /// The name of its variable, "R1_Chef".
    std::string name;
    /// The name of an `EmployeesType`.
    std::string type;
    /// Below 0 for none.
    int skinSelected = 0;
    std::vector<int> purchasedItems;
};
