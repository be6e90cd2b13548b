/*
 * Holds a table of strings, with rows found by number and columns by header name. A row may be
 * shorter than the header: a new name leaves the existing rows alone, reading takes a cell past
 * the end as not set, and `assignParameter` widens the row when it writes.
 */
#include "engine/text/localization/ParametersObject.h"

#include <algorithm>

std::optional<std::vector<std::string>> ParametersObject::GetParameters(int index) const {
    return HasRow(index) ? std::optional(parameters[index].Parameters()) : std::nullopt;
}

std::optional<std::string> ParametersObject::GetParameter(int index, std::string_view name) const {
    const std::optional<std::size_t> column = ColumnOf(name);
    if (!column || !HasRow(index)) return std::nullopt;
    const std::vector<std::string>& row = parameters[index].Parameters();
    if (*column >= row.size() || row[*column].empty()) return std::nullopt;
    return row[*column];
}

std::optional<std::size_t> ParametersObject::ColumnOf(std::string_view name) const {
    const auto found = std::ranges::find(keys, name);
    return found == keys.end() ? std::nullopt : std::optional<std::size_t>(found - keys.begin());
}

void ParametersObject::AddHeaderParameters(const std::vector<std::string>& names) {
    // Repeats are not filtered, and `ColumnOf` finds the first match, so callers check for the
    // name beforehand.
    keys.insert(keys.end(), names.begin(), names.end());
}

void ParametersObject::assignParameter(int index, std::string_view name, std::string value) {
    const std::optional<std::size_t> column = ColumnOf(name);
    if (!column || !HasRow(index)) return;
    std::vector<std::string>& row = parameters[index].parameters;
    // The maximum keeps a row longer than the header from losing cells.
    row.resize(std::max(row.size(), keys.size()));
    row[*column] = std::move(value);
}
