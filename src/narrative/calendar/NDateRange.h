#pragma once

#include "engine/base/DateTime.h"

/// A window of time with both ends included.
struct NDateRange {
    /// The full window.
    static NDateRange Default() { return {}; }
    /// Reads what `ToString` writes. Anything else gives the full window.
    static NDateRange FromString(std::string_view text);

    bool Contains(DateTime time) const { return startDate <= time && time <= endDate; }
    std::string ToString() const;
    bool operator==(const NDateRange&) const = default;

    DateTime startDate = DateTime::Min();
    DateTime endDate = DateTime::Max();
};
