/*
 * Delays one action on real time: Execute starts a TimeTask, its timer raises taskComplete, and
 * RemoveTask then passes the stored action to the handler.
 */
#include "core/time/TimeScheduler.h"

TimeTask::TimeTask(std::int64_t timeoutMs)
    : timer(CallAfterRealTime(static_cast<double>(timeoutMs) / 1000, {this, &TimeTask::TimerElapsed})) {}

void TimeTask::TimerElapsed() {
    timer = {};
    taskComplete.Raise();
}

void TimeScheduler::Execute(Callback<> act, ITimeHandler& handler, std::int64_t seconds) {
    action = std::move(act);
    caller = &handler;
    task = std::make_unique<TimeTask>(seconds * 1000);
    task->taskComplete.Add(this, &TimeScheduler::RemoveTask);
}

void TimeScheduler::RemoveTask() {
    // Dropped before the handler runs, so the handler finds nothing pending and may call Execute
    // again.
    task.reset();
    caller->OnTimeUp(action);
}
