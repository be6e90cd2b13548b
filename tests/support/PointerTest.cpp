/*
 * Feeds pointer and key events to the engine's `Input` service and then runs frames, so the engine
 * has had a chance to handle them when a helper returns.
 */
#include "support/PointerTest.h"

void PointerTest::Show(std::string_view objects) {
    LoadScene(fmt::format(R"([{{"name": "Events", "components": {{"EventSystem": {{}}}}}}, {}])", objects));
    Frames();
}

void PointerTest::Tap(Vec2 point) {
    Service<Input>().PressPointer(point);
    Service<Input>().ReleasePointer(point);
    Frames();
}

void PointerTest::DragAcross(Vec2 from, Vec2 to) {
    constexpr int kSteps = 4;
    Service<Input>().PressPointer(from);
    // The press already stands at `from`, so step 0 is left out: the moves land at 25, 50, 75 and
    // 100 % of the way.
    for (int step = 1; step <= kSteps; ++step) {
        Service<Input>().MovePointer(Lerp(from, to, static_cast<float>(step) / kSteps));
        Frames();
    }
}

void PointerTest::Release() {
    Service<Input>().ReleasePointer(Service<Input>().PointerPosition());
    Frames();
}

void PointerTest::PressKey(Key key) {
    Service<Input>().PressKey(key);
    Service<Input>().ReleaseKey(key);
    Frames();
}
