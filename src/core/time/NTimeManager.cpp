/*
 * Computes the game's time from the device clock, a stored snapshot and an offset held in memory,
 * and runs actions on the main thread. The static clock methods read the preferences afresh on
 * each call. ScheduleNewTask measures its delay on this clock, and OnTimeUp passes an action on to
 * the locked queue, which Tick empties once a frame.
 */
#include "core/time/NTimeManager.h"

#include <atomic>
#include <mutex>

#include "core/time/TimeConfiguration.h"
#include "core/time/TimeSource.h"
#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"

namespace {

const ContentName kConfigPath{"asset", "TimeConfig/TimeConfig"};

PerApp<Ref<TimeConfiguration>> config;
PerApp<TimeSpan> overwrittenTime;

/// Belongs to the process, because other threads may not touch the app's storage.
struct {
    std::mutex lock;
    std::vector<Callback<>> actions;
    /// Written under the lock and read without it, so that an idle frame costs one load.
    std::atomic<bool> isEmpty = true;
} queue;

/// A text that is no date counts as a missing one.
std::optional<DateTime> StoredDate(std::string_view key) {
    if (!Prefs().HasKey(key)) return {};
    return DateTime::Parse(Prefs().GetString(key));
}

}  // namespace

DateTime NTimeManager::CurrentTime() {
    const DateTime snapshot = SnapShotTime();
    const DateTime now = TimeSource::Now();
    if (snapshot == DateTime::Min()) return now + *overwrittenTime;
    // The snapshot runs on by the device time passed since it was restored. A snapshot of 10:00
    // restored at 12:00 gives 10:30 at 12:30, and 11:30 with an offset of one hour. Without a
    // stored restore time the elapsed part is zero.
    return snapshot + (now - StoredDate(kSnapShotRealTimeKey).value_or(now)) + *overwrittenTime;
}

DateTime NTimeManager::Today() {
    const DateTime snapshot = SnapShotTime();
    DateTime date = TimeSource::Now().Date();
    // Works on dates alone: a snapshot of 1 May restored on 10 June gives 3 May when the device
    // shows 12 June.
    if (snapshot != DateTime::Min()) date = snapshot.Date() + (date - SnapShotRealTime().Date());
    return date.AddDays(overwrittenTime->Days());
}

DateTime NTimeManager::SnapShotTime() {
    return StoredDate(kSnapShotTimeKey).value_or(DateTime::Min());
}

DateTime NTimeManager::SnapShotRealTime() {
    return StoredDate(kSnapShotRealTimeKey).value_or(TimeSource::Now());
}

TimeSpan NTimeManager::OverwrittenTime() {
    return *overwrittenTime;
}

void NTimeManager::OverwriteCurrentTime(TimeSpan offset) {
    *overwrittenTime = offset;
}

void NTimeManager::OverwriteCurrentTime(DateTime newTime) {
    *overwrittenTime = newTime - TimeSource::Now();
}

Ref<TimeConfiguration> NTimeManager::Config() {
    // Loaded on first use and then kept for later calls.
    if (!*config) *config = Assets().Require<TimeConfiguration>(kConfigPath);
    return *config;
}

int NTimeManager::DayLenght() const {
    return Config()->DayLenght();
}

void NTimeManager::ExecuteInUpdate(Callback<> action) {
    const std::scoped_lock held(queue.lock);
    queue.actions.push_back(std::move(action));
    // Set under the lock and after the push, so Tick cannot clear the flag between the two and
    // leave the action waiting.
    queue.isEmpty = false;
}

void NTimeManager::ClearQueue() {
    const std::scoped_lock held(queue.lock);
    queue.actions.clear();
    queue.isEmpty = true;
}

void NTimeManager::ScheduleNewTask(Callback<> action, DateTime dateOfExecution) {
    // The division drops the fraction: 1.9 seconds ahead waits 1 second, and 0.9 gives 0, which
    // runs the action inside this call.
    const std::int64_t seconds = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
    if (seconds <= 0) return action();
    // Tasks that are no longer pending are cleared out here, not when they end. The list keeps the
    // remaining tasks at their addresses.
    tasks.remove_if([](const TimeScheduler& task) { return !task.IsPending(); });
    tasks.emplace_back().Execute(std::move(action), *this, seconds);
}

void NTimeManager::RemoveActiveTask(const Callback<>& action) {
    const auto found = std::ranges::find_if(
        tasks, [&](const TimeScheduler& task) { return task.IsPending() && task.Action().CallsSameAs(action); });
    // The task is only revoked and its entry stays in the list. Actions already in the queue are
    // not searched.
    if (found != tasks.end()) found->Revoke();
}

void NTimeManager::OnTimeUp(Callback<> action) {
    ExecuteInUpdate(std::move(action));
}

void NTimeManager::Tick() {
    if (queue.isEmpty) return;
    {
        const std::scoped_lock held(queue.lock);
        // The swap takes the whole queue and leaves it the empty batch, so the lock is held only
        // briefly.
        batch.swap(queue.actions);
        queue.isEmpty = true;
    }
    // Runs outside the lock, so an action may itself call ExecuteInUpdate; what it adds waits for
    // the next Tick.
    for (const Callback<>& action : batch) RunGuarded("queued action", action);
    // The batch must be empty before the next swap, or finished actions would return to the queue
    // and run again.
    batch.clear();
}
