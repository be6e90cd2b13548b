#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"

enum class eDayPeriods { none, Sunrrise, Day, Night };

/// How long a period of the day lasts, and how a day display shows it.
struct TimeManagementUI {
    static void Describe(Schema<TimeManagementUI>& s);

    Color periodColor = kWhite;
    Color textColor = kBlack;
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;
};

/// The periods in the order of the day, each keyed by its `ownerPeriod`.
using TimeManagementUIDictionary = std::vector<TimeManagementUI>;

/// Divides the game day into blocks, and the blocks into periods.
class TimeConfiguration : public Asset {
public:
    static constexpr std::string_view kAssetConfigPath = "Assets/Resources/TimeConfig/";
    static constexpr std::string_view kAssetName = "TimeConfig.asset";
    static std::string AssetDef() { return std::string(kAssetConfigPath).append(kAssetName); }

    static void Describe(Schema<TimeConfiguration>& s);

    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }
    int DayLenght() const { return dayDuration; }
    /// In seconds.
    int BlockDuration() const { return minuteDuration * hourDurationInMinutes; }
    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    /// One record for each block, with grey fillers where the periods fall short of the day.
    std::vector<TimeManagementUI> GetArrangedTimeDay() const;
    /// The block of the day at that time: with the defaults, its hour.
    int GetCurrentTimePeriod(DateTime referenceTime) const;

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;
};
