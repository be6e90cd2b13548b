#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

/// A gesture that the recorder writes as one line of a macro.
struct RecordedGesture {
    enum class Kind { Tap, Swipe, Pinch };

    Kind kind = Kind::Tap;
    /// A tap uses the first point, a swipe the first two (from, to), a pinch all four (finger 0 from, to, finger 1
    /// from, to).
    std::array<Vec2, 4> points{};
};

/// Turns the steps of the fingers into taps, swipes and pinches, as a tester made them. A finger that moves less
/// than `kSwipePixels` from where it went down taps where it lifts; two fingers that each move more than
/// `kPinchPixels` pinch. Distances are from a finger's own start, wherever on the screen it is.
///
/// A pinch is one gesture: the finger that stays down after it lifts without a tap of its own.
class TouchGestures {
public:
    static constexpr float kSwipePixels = 50;
    static constexpr float kPinchPixels = 20;

    /// Takes one step, and answers the gesture that it completes.
    std::optional<RecordedGesture> Feed(const PointerStep& step);
    /// Forgets the fingers that are down.
    void Clear();

private:
    struct Finger {
        int id = 0;
        Vec2 position;
    };

    std::optional<RecordedGesture> Lift(std::vector<Finger>::iterator finger);

    std::vector<Finger> down;
    Vec2 startTouchPosition;
    Vec2 endTouchPosition;
    Vec2 touchZeroStartPos, touchOneStartPos;
    Vec2 touchZeroEndPos, touchOneEndPos;
    bool isPinch = false;
};
