/*
 * Picks a version's numbers out of free text and writes them back joined by dots.
 */
#include "core/utils/MarrowVersion.h"

#include <fmt/format.h>

#include <limits>

#include "engine/base/NumberText.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kLargest = std::numeric_limits<int>::max();

}  // namespace

void MarrowVersion::SetVersion(std::string_view value) {
    for (int& component : codeVersion) {
        // With no digit left the search gives npos, which the minimum turns into the whole length;
        // the rest is then dropped and this component becomes 0.
        value.remove_prefix(std::min(value.find_first_of(kDigits), value.size()));
        const std::string_view run = value.substr(0, value.find_first_not_of(kDigits));
        component = run.empty() ? 0 : NumberText::ParseInt(run).value_or(kLargest);
        value.remove_prefix(run.size());
    }
}

std::string MarrowVersion::ToString() const {
    return fmt::format("{}.{}.{}.{}", Major(), Minor(), Build(), Revision());
}

MarrowVersion& MarrowVersion::operator++() {
    // At the largest int the revision stays put, as one more would overflow; nothing carries into
    // the build number.
    if (Revision() < kLargest) ++codeVersion.back();
    return *this;
}
