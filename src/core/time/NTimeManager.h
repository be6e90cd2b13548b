#pragma once

#include <list>

#include "core/time/TimeScheduler.h"
#include "engine/scene/Component.h"

class TimeConfiguration;

/// The game clock: the device's local time, shifted by a tester's restored snapshot and offset. The component runs
/// the main thread's action queue and the tasks scheduled for a date.
class NTimeManager : public Component, public ITimeHandler {
public:
    /// Preference keys: the moment of the restored snapshot, and the device time at which it was restored.
    static constexpr std::string_view kSnapShotTimeKey = "SnapShotDateTime";
    static constexpr std::string_view kSnapShotRealTimeKey = "SnapShotRealTime";

    static DateTime CurrentTime();
    /// Only the whole days of the tester's offset move it.
    static DateTime Today();
    /// `DateTime::Min()` when no snapshot is restored.
    static DateTime SnapShotTime();
    static DateTime SnapShotRealTime();

    /// The tester's offset. It is not saved.
    static TimeSpan OverwrittenTime();
    static void OverwriteCurrentTime(TimeSpan offset);
    static void OverwriteCurrentTime(DateTime newTime);

    static Ref<TimeConfiguration> Config();
    /// The blocks of a game day.
    int DayLenght() const;

    /// Runs `action` on the main thread in the next frame. Any thread may call this.
    static void ExecuteInUpdate(Callback<> action);
    /// Forgets what an earlier launch in this process left queued.
    static void ClearQueue();

    /// Runs `action` at once when the date is less than a second ahead. The wait is on real time.
    void ScheduleNewTask(Callback<> action, DateTime dateOfExecution);
    /// Revokes the oldest pending task that calls the same method of the same object.
    void RemoveActiveTask(const Callback<>& action);

    void OnTimeUp(Callback<> action) override;
    void Tick() override;

private:
    std::vector<Callback<>> batch;
    std::list<TimeScheduler> tasks;
};
