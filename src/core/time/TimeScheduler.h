#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/Event.h"
#include "engine/scene/Routine.h"

class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(Callback<> action) = 0;
};

/// A one-shot timer on real time. It starts when it is made and stops when it is destroyed.
class TimeTask {
public:
    explicit TimeTask(std::int64_t timeoutMs);
    ~TimeTask() { Revoke(); }
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    void Revoke() { timer.Stop(); }

    /// A handler may destroy the task.
    Event<> taskComplete;

private:
    void TimerElapsed();

    RoutineHandle timer;
};

/// Hands one action to a handler once its time is up.
class TimeScheduler {
public:
    /// `handler` must outlive this scheduler.
    void Execute(Callback<> act, ITimeHandler& handler, std::int64_t seconds);
    void Revoke() { task.reset(); }

    /// Neither fired nor revoked.
    bool IsPending() const { return task != nullptr; }
    const Callback<>& Action() const { return action; }

private:
    void RemoveTask();

    Callback<> action;
    ITimeHandler* caller = nullptr;
    std::unique_ptr<TimeTask> task;
};
