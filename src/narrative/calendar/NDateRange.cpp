/*
 * Turns a time range into text and back.
 */
#include "narrative/calendar/NDateRange.h"

#include "engine/base/Log.h"

namespace {

// Writing and reading share these labels. If they change, text written earlier reads as the full
// window.
constexpr std::string_view kStartLabel = "start: ";
constexpr std::string_view kEndLabel = ", end: ";

}  // namespace

NDateRange NDateRange::FromString(std::string_view text) {
    const std::size_t startAt = text.find(kStartLabel);
    if (startAt == text.npos) return Default();
    const std::string_view dates = text.substr(startAt + kStartLabel.size());
    // Text before the start label is skipped, and the last end label is the one that splits the
    // dates.
    const std::size_t endAt = dates.rfind(kEndLabel);
    if (endAt == dates.npos) return Default();

    const std::optional<DateTime> start = DateTime::Parse(dates.substr(0, endAt));
    const std::optional<DateTime> end = DateTime::Parse(dates.substr(endAt + kEndLabel.size()));
    // The order is not checked: a start after the end gives a range that contains no moment.
    if (start && end) return {*start, *end};
    Log::Error("Cannot read the dates of the range \"{}\".", text);
    return Default();
}

std::string NDateRange::ToString() const {
    return fmt::format("{}{}{}{}", kStartLabel, startDate.ToString(), kEndLabel, endDate.ToString());
}
