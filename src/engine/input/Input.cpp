/*
 * Gathers input as it is fed and turns it into a state that holds still for a frame. The feeding
 * calls only append to `fed`. `BeginFrame` clears what belonged to the last frame, then applies
 * the queue in the order it came, which matters because a cancellation must act on just what was
 * fed before it. Pointer steps are filtered against `pressedPointers` before they reach the step
 * list, the primary pointer and the touches.
 */
#include "engine/input/Input.h"

#include <utility>

using Kind = PointerStep::Kind;

void Input::PressPointer(Vec2 position, int id) {
    fed.emplace_back(PointerStep{Kind::Down, id, position});
}

void Input::MovePointer(Vec2 position, int id) {
    fed.emplace_back(PointerStep{Kind::Move, id, position});
}

void Input::ReleasePointer(Vec2 position, int id) {
    fed.emplace_back(PointerStep{Kind::Up, id, position});
}

void Input::TurnWheel(Vec2 notches) {
    fed.emplace_back(notches);
}

void Input::PressKey(Key key) {
    fed.emplace_back(KeyChange{key, true});
}

void Input::ReleaseKey(Key key) {
    fed.emplace_back(KeyChange{key, false});
}

void Input::TypeText(std::string text) {
    fed.emplace_back(std::move(text));
}

void Input::CancelAll() {
    fed.emplace_back(Cancellation{});
}

void Input::BeginFrame() {
    keys.down.reset();
    keys.up.reset();
    // A key tapped within the last frame was kept held through it and comes up now. This precedes
    // the queue, so that a new press of the key finds it free and counts as down again.
    keys.held &= ~keys.releasing;
    keys.up |= keys.releasing;
    keys.releasing.reset();
    primary.down = false;
    primary.up = false;
    wheel = {};
    keystrokes.clear();
    pointerSteps.clear();
    // Aging before the new steps lets an ended touch show for one whole frame and then go.
    AgeTouches();

    for (const Fed& item : fed) {
        std::visit([this](const auto& what) { Apply(what); }, item);
    }
    fed.clear();
}

void Input::ConsumeKey(Key key) {
    const std::size_t index = Index(key);
    // A press whose release has already come has nothing of it left to hide.
    if (keys.held[index] && !keys.releasing[index]) keys.consumed.set(index);
    keys.held.reset(index);
    keys.releasing.reset(index);
    keys.down.reset(index);
    keys.up.reset(index);
}

void Input::Apply(const PointerStep& step) {
    const auto pressed = std::ranges::find(pressedPointers, step.id, &PointerStep::id);
    if (pressed == pressedPointers.end()) {
        const bool hovers = step.kind == Kind::Move && step.id == kMousePointer;
        // For a pointer that is not pressed, only a down or a move of the mouse counts. A stray up
        // or cancel is dropped, and so is a move of an unknown finger.
        if (step.kind != Kind::Down && !hovers) return;
        if (!hovers) pressedPointers.push_back(step);
    } else if (step.kind == Kind::Down) {
        return;
    } else if (step.kind == Kind::Move) {
        pressed->position = step.position;
    } else {
        pressedPointers.erase(pressed);
    }

    // A fast mouse reports many moves a frame, and each would cost a hit test.
    const bool continuesMove = step.kind == Kind::Move && !pointerSteps.empty() &&
                               pointerSteps.back().kind == Kind::Move && pointerSteps.back().id == step.id;
    // No distance is lost by this: `EventSystem` works out its delta from positions, and
    // `TrackTouch` still adds up each move.
    if (continuesMove) pointerSteps.pop_back();
    pointerSteps.push_back(step);
    TrackPrimary(step);
    if (step.id >= 0) TrackTouch(step);
}

void Input::Apply(KeyChange change) {
    const std::size_t index = Index(change.key);
    if (keys.consumed[index]) {
        // Repeats of a consumed key keep the mark and are swallowed. The release is swallowed too
        // but clears it, so the next press counts again.
        keys.consumed[index] = change.pressed;
        return;
    }
    if (change.pressed) {
        keystrokes.push_back({change.key, {}});
        // Down, up, down within one frame leaves the key held, so the release planned for the next
        // frame is called off.
        keys.releasing.reset(index);
    }
    // A press let go in the frame it came is held for that frame, so that every reader of the frame sees it, and
    // released in the next.
    if (!change.pressed && keys.down[index]) {
        keys.releasing.set(index);
        return;
    }
    // A repeat ends here with its keystroke recorded but no new `down`, as does the release of a
    // key that is not held.
    if (keys.held[index] == change.pressed) return;
    keys.held[index] = change.pressed;
    (change.pressed ? keys.down : keys.up).set(index);
}

void Input::Apply(const std::string& text) {
    keystrokes.push_back({Key::None, text});
}

void Input::Apply(Vec2 notches) {
    wheel += notches;
}

void Input::Apply(Cancellation) {
    while (!pressedPointers.empty()) {
        // A copy is needed, because the nested `Apply` erases this entry; that erasure is also
        // what ends the loop.
        const PointerStep last = pressedPointers.back();
        Apply(PointerStep{Kind::Cancel, last.id, last.position});
    }
    // Held keys are dropped without entering `up`, so nobody takes the loss of focus for a
    // release.
    keys.held.reset();
    keys.releasing.reset();
    keys.consumed.reset();
}

void Input::TrackPrimary(const PointerStep& step) {
    // The right and middle buttons are never primary, and while one pointer is primary the others
    // are ignored.
    if (step.id < kMousePointer || (primary.held && step.id != primary.id)) return;
    if (step.kind == Kind::Down) {
        primary.id = step.id;
        primary.held = true;
        primary.down = true;
    } else if (!primary.held && step.id != kMousePointer) {
        // A second finger still down when the primary one lifts does not take its place; a new
        // press does.
        return;
    } else if (step.kind != Kind::Move) {
        primary.held = false;
        primary.up = true;
    }
    primary.position = step.position;
}

void Input::TrackTouch(const PointerStep& step) {
    if (step.kind == Kind::Down) {
        // A finger id can come back in the frame in which it ended. The old entry goes, so each
        // finger is listed once.
        std::erase_if(touches, [&](const Touch& touch) { return touch.fingerId == step.id; });
        touches.push_back({step.id, step.position, {}, TouchPhase::Began});
        return;
    }
    // The search cannot fail: `Apply` lets a finger's later steps through only while it is
    // pressed, and its down step added the touch.
    Touch& touch = *std::ranges::find(touches, step.id, &Touch::fingerId);
    touch.deltaPosition += step.position - touch.position;
    touch.position = step.position;
    if (step.kind == Kind::Up) touch.phase = TouchPhase::Ended;
    if (step.kind == Kind::Cancel) touch.phase = TouchPhase::Canceled;
    // Only a stationary touch becomes `Moved`, so one that began in this frame stays `Began` even
    // if it moves at once.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

void Input::AgeTouches() {
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}
