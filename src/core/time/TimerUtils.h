#pragma once

#include "engine/base/DateTime.h"

/// Countdowns against the game clock.
namespace TimerUtils {

/// The two largest units in the player's language, as in "2h 5m"; empty for a negative span. `format` is the string key
/// of a number pattern; without one the numbers are plain.
std::string GetRaminingTimeForSpan(TimeSpan spanLeft, std::string_view format = {});
bool TimeHasPassed(DateTime targetTime);
/// Negative once it has passed.
TimeSpan TimeUntil(DateTime targetTime);
/// The share that has elapsed: 0 at the start, 100 at the end, and more after it. The dates must differ.
double GetPercentageRemainingTime(DateTime startDate, DateTime endDate);

}  // namespace TimerUtils
