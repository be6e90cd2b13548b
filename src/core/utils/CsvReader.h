#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CsvReader {

/// Rows of fields. Quotes may hold commas, line breaks and doubled quotes. Fields are not trimmed, but blank lines and
/// the blanks that start any line but the first are skipped.
std::vector<std::vector<std::string>> Parse(std::string_view text);

}  // namespace CsvReader
