#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/object/Callback.h"

struct RoutineTask;

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// A timed sequence, written as a coroutine. It does nothing until it is started on a component or awaited.
///
///     Routine Door::OpenAndShut(float seconds) {
///         co_await Swing();  // another routine, run as part of this one
///         co_await Seconds{seconds};
///         co_await Until{[&] { return doorwayIsClear; }};
///     }
///
/// Take arguments by value, and never make a capturing lambda a coroutine. A routine that is a method of an object ends
/// when that object is destroyed, whichever component it runs on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// The compiler passes a method's object first. g++ 12 deduces a type for it that no trait sees through, so the
        /// test is on its address.
        template <class First, class... Rest>
        promise_type([[maybe_unused]] First&& first, Rest&&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Object*>) self = (&first)->GetObjectId();
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // A routine returns nothing: its end is all that its waiters see.
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        ObjectId self;
        RoutineTask* task = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

    static void Suspend(Frame routine, Wait wait);

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

template <Wait::Kind kKind>
struct WaitFor : std::suspend_always {
    void await_suspend(Routine::Frame routine) const { Routine::Suspend(routine, {kKind}); }
};

template <Wait::Kind kKind>
class WaitForTime : public std::suspend_always {
public:
    explicit WaitForTime(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame routine) const { Routine::Suspend(routine, {kKind, seconds}); }

private:
    double seconds;
};

using NextFrame = WaitFor<Wait::Kind::NextFrame>;
using EndOfFrame = WaitFor<Wait::Kind::EndOfFrame>;
using FixedStep = WaitFor<Wait::Kind::FixedStep>;
/// Scaled game time. Even 0 s takes a frame.
using Seconds = WaitForTime<Wait::Kind::Seconds>;
using RealSeconds = WaitForTime<Wait::Kind::RealSeconds>;

/// Goes on at once if the condition holds, else tests it once a frame. Capture with `[&]`: the routine's locals last.
template <class Condition>
class Until : public std::suspend_always {
    static_assert(std::is_trivially_copyable_v<Condition>, "g++ 12 destroys by-value captures in a co_await twice");

public:
    explicit Until(Condition condition) : condition(condition) {}
    bool await_ready() const { return static_cast<bool>(condition()); }
    void await_suspend(Routine::Frame routine) const {
        Routine::Suspend(routine, {Wait::Kind::Until, 0, [test = condition] { return static_cast<bool>(test()); }});
    }

private:
    Condition condition;
};

/// Names a started routine or a delayed call. Awaiting it waits until that has ended, for whatever reason.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait and never resumes.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame routine) const;
    // Waiting on a routine gives nothing back.
    void await_resume() const {}

private:
    std::weak_ptr<RoutineTask> task;
};

/// Starts a routine that belongs to no component, and so runs until it ends or the app does. For services.
RoutineHandle StartDetached(Routine routine);

/// Calls `callback` on the main thread after `seconds` of real time; 0 is the next frame. For services.
RoutineHandle CallAfterRealTime(double seconds, Callback<> callback);
