#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

/// Frame times add up with rounding errors, which must not cost a wait a whole extra frame.
constexpr double kTimeSlackSeconds = 1e-5;

Routine CallAfter(double seconds, Callback<> callback) {
    co_await RealSeconds{seconds};
    callback();
}

}  // namespace

/// A started routine, with the routines that it is awaiting stacked on top.
struct RoutineTask {
    RoutineTask(Routine routine, RoutineOwner owner)
        : root(std::move(routine)), owner(owner), epoch(owner.epoch ? *owner.epoch : 0) {
        Push(root.frame);
    }

    void Push(Routine::Frame frame) {
        frame.promise().task = this;
        stack.push_back(frame);
    }

    bool IsRunning() const {
        if (stopped || stack.empty()) return false;
        if (owner.epoch && (!owner.id.IsAlive() || *owner.epoch != epoch)) return false;
        return std::ranges::all_of(stack, [](Routine::Frame frame) {
            const ObjectId self = frame.promise().self;
            return self.slot == 0 || self.IsAlive();
        });
    }

    bool IsDue(Scheduler::Moment moment) const {
        if (wait.kind == Wait::Kind::FixedStep) return moment == Scheduler::Moment::FixedStep;
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        if (moment != Scheduler::Moment::Update || waitFrame == Time::FrameCount()) return false;
        return wait.kind == Wait::Kind::NextFrame || wait.kind == Wait::Kind::Until ||
               Now() + kTimeSlackSeconds >= deadline;
    }

    void Suspend(Wait next) {
        wait = std::move(next);
        waiting = true;
        waitFrame = Time::FrameCount();
        deadline = Now() + wait.seconds;
    }

    /// Awaited routines are entered and left by this loop, so that nesting takes no room on the machine's stack.
    void Run() {
        waiting = false;
        while (!waiting && !stack.empty()) {
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (!frame.done()) continue;
            stack.pop_back();
            if (IsRunning()) continue;
            if (frame.promise().error) std::rethrow_exception(frame.promise().error);
            return;
        }
    }

    /// Goes on if the condition, if any, holds. A routine that throws has ended.
    void Step() {
        try {
            if (!wait.condition || wait.condition()) Run();
        } catch (const std::exception& error) {
            stopped = true;
            Log::Fault("routine: {}", error.what());
        }
    }

    double Now() const { return wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Elapsed(); }

    Routine root;
    std::vector<Routine::Frame> stack;
    RoutineOwner owner;
    std::uint32_t epoch;
    Wait wait;
    std::int64_t waitFrame = 0;
    double deadline = 0;
    bool waiting = false;
    bool stopped = false;
};

void Routine::await_suspend(Frame caller) const {
    caller.promise().task->Push(frame);
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Routine::Suspend(Frame routine, Wait wait) {
    routine.promise().task->Suspend(std::move(wait));
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto held = task.lock()) held->stopped = true;
}

void RoutineHandle::await_suspend(Routine::Frame routine) const {
    Routine::Suspend(routine, {Wait::Kind::Until, 0, [other = *this] { return !other.IsRunning(); }});
}

RoutineHandle StartDetached(Routine routine) {
    return Engine::Current().Routines().Start(std::move(routine));
}

RoutineHandle CallAfterRealTime(double seconds, Callback<> callback) {
    return StartDetached(CallAfter(seconds, std::move(callback)));
}

RoutineHandle Scheduler::Start(Routine routine, RoutineOwner owner) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine), owner);
    tasks.push_back(task);
    task->Step();
    return RoutineHandle(task);
}

void Scheduler::Resume(Moment moment) {
    // Routines started meanwhile have had their turn.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (task.IsDue(moment) && task.IsRunning()) task.Step();
    }
}

void Scheduler::Sweep() {
    // The list is whole again before any local of an ended routine is destroyed.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    if (!ended.empty()) std::erase(tasks, nullptr);
}
