#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

/// Named dates in the preferences, outside the saved variables. Whatever reads a text throws `ConversionError`.
namespace DateEvents {

std::string DateToString(DateTime date);
DateTime StringToDate(std::string_view text);

void LoadDateData();
/// Does nothing for a name that is already there, and saves nothing.
void AddDatePair(std::string_view key, std::string_view dateString);
void UpdateDatePair(std::string_view key, DateTime date);
void SaveDates();
/// `DateTime::Min()` for a name that is not stored.
DateTime GetDate(std::string_view key);

}  // namespace DateEvents
