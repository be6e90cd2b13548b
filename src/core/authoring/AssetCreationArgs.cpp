#include "core/authoring/AssetCreationArgs.h"

#include <fmt/format.h>

#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"

namespace {

/// The number of a text that starts with a blank and digits in parentheses.
std::optional<int> LeadingNumber(std::string_view text) {
    if (text.size() < 2 || !Strings::IsBlank(text.substr(0, 1)) || text[1] != '(') return {};
    const std::size_t end = text.find_first_not_of("0123456789", 2);
    if (end == std::string_view::npos || text[end] != ')') return {};
    return NumberText::ParseInt(text.substr(2, end - 2));
}

/// Which copy of `name` an existing name is; the name itself is copy 0.
std::optional<int> CopyNumber(std::string_view existing, std::string_view name) {
    if (existing == name) return 0;
    for (auto at = existing.find(name); at != std::string_view::npos; at = existing.find(name, at + 1)) {
        if (const auto number = LeadingNumber(existing.substr(at + name.size()))) return number;
    }
    return {};
}

}  // namespace

void AssetCreationArgs::ValidateName(std::span<const std::string> existingNames) {
    if (Strings::IsBlank(name)) {
        name = "Unnamed";
        return;
    }
    std::optional<int> highest;
    for (const std::string& existing : existingNames) highest = std::max(highest, CopyNumber(existing, name));
    if (highest) name = fmt::format("{} ({})", name, std::int64_t{*highest} + 1);
}
