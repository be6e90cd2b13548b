#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Text;

/// A bench for the game clock: a five-second timer that survives a restart, and the day's blocks and periods.
///
/// The due time is kept under `prefKey` until it fires, so a timer set before the game closed fires after the next
/// start, at once when its time has passed.
class TimeTest : public Component {
public:
    static void Describe(Schema<TimeTest>& s);

    static constexpr std::string_view kDefaultPrefKey = "TIME_MANAGER_TEST";

    void OnStart() override;

    void SetTimer();
    void GetPeriodNameByBlock(int index);
    void GetTotalDays();
    void GetArrangedInfo();
    void GetCurrentBlock();
    // The test scene binds a button to it that does nothing.
    void GetTotalBlockByPeriod() {}

private:
    void Schedule(DateTime due);
    void TimeUp();

    Ref<Text> feedback;
    std::string prefKey{kDefaultPrefKey};
};
