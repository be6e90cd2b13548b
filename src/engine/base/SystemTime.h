#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

/// The operating system's clock and zone, counted in 64-bit seconds on every platform, so that the game's dates hold
/// past January 2038 also where the C library's `time_t` has 32 bits, as on 32-bit ARM.
namespace SystemTime {

/// A moment as the system counts it: from 1970-01-01 00:00 UTC.
struct Moment {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
};

Moment Now();
/// The UTC date of a moment, to the tick; held to the calendar's ends.
DateTime UtcDate(Moment moment);
/// The local zone's offset from UTC at a moment, by the C library's rules for the zone (`TZ`, else the system's
/// zone); zero where it knows none.
TimeSpan UtcOffsetAt(std::int64_t seconds);

}  // namespace SystemTime
