#pragma once

#include "qa/replay/ReadReplayInputs.h"

// The action words of a macro. Each is named for its class, without "State".

/// `Resolution W x H @ RHz`: the size of the screen the macro was recorded on. A screen of another shape is switched
/// to that size.
class ResolutionState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
    /// Whether the screen has the shape of `width` x `height`.
    static bool CompareCurrentAspectRatioWithAnother(int width, int height);
    static int GetGreatestCommonDivisor(int a, int b);
};

/// `Wait S`: seconds of game time.
class WaitState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

/// `Tap X Y`: a press and a lift of one finger, in one frame.
class TapState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

/// `Swipe X0 Y0 X1 Y1`: one finger dragged for a second.
class SwipeState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

/// `Pinch` with the start and end of two fingers, dragged together for a second.
class PinchState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

/// `Field TEXT`: the text, with `\n` for a line break, into the field that the last tap selected.
class FieldState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

/// `While N`: the lines up to the next `End` or `While` play N + 1 times.
class WhileState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};

class EndState final : public IActionState {
public:
    ReplayNext Handle(ReadReplayInputs& controller) override;
};
