/*
 * Turns time spans into localized countdown text and measures dates against NTimeManager's current
 * time. The text always has a prefix and two neighbouring units, chosen by the largest unit that
 * is above zero.
 */
#include "core/time/TimerUtils.h"

#include "core/time/NTimeManager.h"
#include "engine/assets/ContentName.h"
#include "engine/base/NumberText.h"
#include "engine/text/localization/Localization.h"

namespace {

const ContentName kPrefix{"string", "General_TimerPrefix"};
const ContentName kDays{"string", "General_ShortDays"};
const ContentName kHours{"string", "General_ShortHours"};
const ContentName kMinutes{"string", "General_ShortMinutes"};
const ContentName kSeconds{"string", "General_ShortSeconds"};
const ContentName kSeparator{"string", "General_Separator"};
const ContentName kAfterDays{"string", "General_SeparatorJapan"};
const ContentName kAfterDaysAndHours{"string", "General_SeparatorBlank"};

}  // namespace

std::string TimerUtils::GetRaminingTimeForSpan(TimeSpan spanLeft, std::string_view format) {
    // Only a negative span gives empty text. A zero span goes on to the last case and shows zero
    // minutes and zero seconds.
    if (spanLeft < TimeSpan()) return {};
    const std::string pattern = format.empty() ? "" : Localized(format);
    const auto amount = [&](int number, std::string_view unit) {
        return NumberText::Format(number, pattern) + Localized(unit);
    };
    const std::string prefix = Localized(kPrefix);
    // Smaller units are dropped, not rounded: 1 day, 3 hours and 50 minutes shows 1 day and 3
    // hours. This case has its own separator and a closing string, which the two below do not use.
    if (spanLeft.Days() > 0) {
        return prefix + amount(spanLeft.Days(), kDays) + Localized(kAfterDays) + amount(spanLeft.Hours(), kHours) +
               Localized(kAfterDaysAndHours);
    }
    if (spanLeft.Hours() > 0) {
        return prefix + amount(spanLeft.Hours(), kHours) + Localized(kSeparator) + amount(spanLeft.Minutes(), kMinutes);
    }
    return prefix + amount(spanLeft.Minutes(), kMinutes) + Localized(kSeparator) + amount(spanLeft.Seconds(), kSeconds);
}

bool TimerUtils::TimeHasPassed(DateTime targetTime) {
    // The exact target moment already counts as passed.
    return targetTime <= NTimeManager::CurrentTime();
}

TimeSpan TimerUtils::TimeUntil(DateTime targetTime) {
    return targetTime - NTimeManager::CurrentTime();
}

double TimerUtils::GetPercentageRemainingTime(DateTime startDate, DateTime endDate) {
    // Halfway through, 30 minutes into an hour, this gives 50. The result is not clamped, so a
    // time before the start gives a negative number.
    return (NTimeManager::CurrentTime() - startDate).TotalMilliseconds() / (endDate - startDate).TotalMilliseconds() *
           100;
}
