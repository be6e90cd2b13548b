#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

/// A bare engine with a 1280 x 720 screen and a mouse. Each helper runs the frames that its input needs.
class PointerTest : public EngineTest {
protected:
    /// Loads `objects` beside an event system, and runs a frame.
    void Show(std::string_view objects);
    void Tap(Vec2 point);
    /// Presses and moves, but does not release.
    void DragAcross(Vec2 from, Vec2 to);
    void Release();
    void PressKey(Key key);
};
