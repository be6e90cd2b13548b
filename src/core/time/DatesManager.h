#pragma once

#include "engine/base/DateTime.h"

/// The framework's named dates, kept in the preferences. A name is also the key of its date.
namespace DatesManager {

/// The prefix of the keys that list the names.
inline constexpr const char* DateKey = "SavedDateKey_";

/// `DateTime::Min()` for a name that is not stored.
DateTime GetDate(std::string_view key);
void UpdateDate(std::string_view key, DateTime date);

}  // namespace DatesManager
