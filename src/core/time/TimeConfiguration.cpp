/*
 * Describes how a game day is cut into blocks and maps times and block numbers onto it. The order
 * of colorByPeriod matters: GetPeriobByBlockIndex and GetArrangedTimeDay lay the periods end to
 * end from block 0. GetCurrentTimePeriod uses only the lengths and gives a block number that can
 * be looked up among those periods.
 */
#include "core/time/TimeConfiguration.h"

#include "engine/base/Log.h"

namespace {

constexpr Color kFillerTextColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TimeManagementUI::Describe(Schema<TimeManagementUI>& s) {
    s.Field("periodColor", &TimeManagementUI::periodColor);
    s.Field("textColor", &TimeManagementUI::textColor);
    s.Field("blocksOnDay", &TimeManagementUI::blocksOnDay);
    s.Field("ownerPeriod", &TimeManagementUI::ownerPeriod).Required();
}

void TimeConfiguration::Describe(Schema<TimeConfiguration>& s) {
    s.Field("minuteDuration", &TimeConfiguration::minuteDuration);
    s.Field("hourDurationInMinutes", &TimeConfiguration::hourDurationInMinutes);
    s.Field("dayDuration", &TimeConfiguration::dayDuration);
    s.Field("dayPeriodNames", &TimeConfiguration::dayPeriodNames);
    s.Field("colorByPeriod", &TimeConfiguration::colorByPeriod);
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    // Only the first record of a period counts; a period with no record has 0 blocks.
    const auto found = std::ranges::find(colorByPeriod, period, &TimeManagementUI::ownerPeriod);
    return found == colorByPeriod.end() ? 0 : found->blocksOnDay;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    if (index < 0 || index > dayDuration) return eDayPeriods::none;
    int end = 0;
    for (const TimeManagementUI& period : colorByPeriod) {
        // The running sum is the first block after the period. With 6, 12 and 6 blocks, index 6 is
        // not below 6 but is below 18, so it falls in the second period.
        end += std::max(period.blocksOnDay, 0);
        if (index < end) return period.ownerPeriod;
    }
    return eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    std::vector<TimeManagementUI> blocks;
    for (const TimeManagementUI& period : colorByPeriod) {
        // A negative count is raised to 0, because insert would take it as a huge unsigned number.
        // Periods of 6 and 10 blocks in a day of 24 give 16 records and 8 fillers.
        blocks.insert(blocks.end(), std::max(period.blocksOnDay, 0), period);
    }
    while (std::ssize(blocks) < dayDuration) blocks.push_back({.textColor = kFillerTextColor});
    return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(DateTime referenceTime) const {
    // Either zero would make the division or the remainder below undefined, so it is logged and
    // block 0 is returned.
    if (hourDurationInMinutes == 0 || dayDuration == 0) {
        Log::Fault("{}: a day and its blocks need a length", AssetPath());
        return 0;
    }
    // Counting from a midnight lines the blocks up with the day. With the defaults, 2 January 2000
    // at 05:30 is 29 whole blocks on, and 29 % 24 gives 5.
    const std::int64_t ticks = (referenceTime - DateTime(2000, 1, 1)).Ticks();
    return static_cast<int>(ticks / (hourDurationInMinutes * TimeSpan::kTicksPerMinute) % dayDuration);
}
