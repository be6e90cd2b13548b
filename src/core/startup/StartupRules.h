#pragma once

#include "engine/base/DateTime.h"

/// What the start-up decides from the preferences and the clock.
namespace StartupRules {

/// The stored form of the first session's date. Despite the "Z", it holds the game clock's local time.
inline constexpr std::string_view FirstSessionDateTime = "yyyy-MM-ddTHH:mm:ssZ";

/// Whole hours from -2 to 3.
bool IsEuropeanZone(TimeSpan utcOffset);
bool AgeIsUnasked();

/// 1 during the first launch, n during the n-th, until `CountSession` ends its start-up.
int SessionNumber();
bool IsFirstSession();
void CountSession();
void NoteFirstSessionDate();

/// Every third launch, once the tutorial is finished.
bool IsCrossPromoSession();
/// Whether today is one of the days that a tester listed, and the tester's chance comes up.
bool TesterAsksForCrossPromo();

/// Decimal numbers between single commas, and nothing else.
bool IsValidNUmberList(std::string_view text);
/// `DateTime::Min()` for a text that is not in the stored form.
DateTime TryParseDate(std::string_view text);

}  // namespace StartupRules
