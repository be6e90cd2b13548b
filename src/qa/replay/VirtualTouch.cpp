/*
 * Feeds scripted finger presses, moves and lifts into `Input`, and mirrors them in a shared table
 * of touches. `TapAt` does a single press or lift; `Hold` is a routine that presses through it,
 * moves the finger once a frame and lifts it again. `pointersData` and `fingerDown` remember each
 * finger's state, so that `CancelHolds` can lift what an interrupted hold left down.
 */
#include "qa/replay/VirtualTouch.h"

#include "engine/Time.h"
#include "engine/base/Log.h"
#include "qa/replay/VirtualKeyBoard.h"

// It has no field that data sets.
void VirtualTouch::Describe(Schema<VirtualTouch>&) {}

void VirtualTouch::TapAt(int index, Vec2 pos, bool isPressed) {
    if (!IsFinger(index)) {
        Log::Fault("a replay has no finger {}", index);
        return;
    }
    const PointerStep step{isPressed ? PointerStep::Kind::Down : PointerStep::Kind::Up, PointerIdOf(index), pos};
    if (isPressed) {
        Service<Input>().PressPointer(pos, step.id);
    } else {
        Service<Input>().ReleasePointer(pos, step.id);
    }
    pointersData[index] = step;
    fingerDown[index] = isPressed;
    shared->touches[index] = Touch{.position = pos};
    // A lift without a press leaves the count as it was.
    shared->touchCount = std::max(0, shared->touchCount + (isPressed ? 1 : -1));
    stepsInFlight = true;
}

RoutineHandle VirtualTouch::HoldClickOverSeconds(Callback<> arg, int index, Vec2 startPosition, Vec2 endPosition,
                                                 float seconds) {
    // The index is checked before the routine starts because `Hold` uses it on the arrays
    // directly. On a bad index the handle is empty and `arg` is not called.
    if (!IsFinger(index)) {
        Log::Fault("a replay has no finger {}", index);
        return {};
    }
    return StartRoutine(Hold(std::move(arg), index, startPosition, endPosition, seconds));
}

Routine VirtualTouch::Hold(Callback<> arg, int index, Vec2 startPosition, Vec2 endPosition, float seconds) {
    Vec2 previous = startPosition;
    Vec2 current = startPosition;
    TapAt(index, startPosition, true);
    // Each frame covers a growing share of what is left of the way: fast at first, then closing in slowly.
    for (float elapsed = 0; elapsed < seconds;) {
        // On a 100-unit way over 1 second with frames of 0.25, the shares are 0, 0.25, 0.5 and
        // 0.75, and the finger stands at 0, 25, 62.5 and 90.625. It is lifted there, short of the
        // end point. With `seconds` at 0 the loop is skipped, so nothing is divided by zero.
        const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        current += share * (endPosition - current);
        elapsed += Time::Delta();
        Touch& touch = shared->touches[index];
        touch.position = current;
        touch.deltaPosition = current - previous;
        previous = current;
        // The moves are recorded too, so that a cancelled hold lifts the finger at its last
        // position and not where it was pressed.
        pointersData[index] = {PointerStep::Kind::Move, PointerIdOf(index), current};
        Service<Input>().MovePointer(current, PointerIdOf(index));
        co_await NextFrame{};
    }
    TapAt(index, current, false);
    arg();
}

void VirtualTouch::CancelHolds() {
    // The routines stop first, so that none moves a finger after its lift. A stopped hold does not
    // reach its `arg` call.
    StopAllRoutines();
    for (int finger = 0; finger < kFingers; ++finger) {
        if (fingerDown[finger]) TapAt(finger, pointersData[finger].position, false);
    }
}

Touch VirtualTouch::GetTouch(int index) {
    // A wrong index gives an empty touch and, unlike `TapAt`, logs nothing.
    return IsFinger(index) ? shared->touches[index] : Touch{};
}

std::span<const Touch> VirtualTouch::Touches() {
    return shared->touches;
}

int VirtualTouch::TouchCount() {
    return shared->touchCount;
}

void VirtualTouch::Tick() {
    // The flag is read and cleared in one step, so one or more taps lead to a single look at the
    // selection. Moves do not set it.
    if (std::exchange(stepsInFlight, false)) VirtualKeyBoard::Instance()->TrackSelectedField();
}
