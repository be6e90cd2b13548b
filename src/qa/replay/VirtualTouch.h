#pragma once

#include <array>
#include <span>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// Two fingers that a replay moves on the screen. They go through `Input` like real fingers, so every reader of
/// input, the event system's presses, clicks and drags included, takes them for a player's; real fingers and the
/// mouse keep working beside them.
///
/// A fed step reaches the scene's objects in the next frame. The table of touches mirrors what the fingers last did,
/// for code that reads them while a replay runs.
class VirtualTouch : public Component {
public:
    static constexpr int kFingers = 2;
    /// The pointer ids of the two fingers, clear of the window's own.
    static constexpr int kFirstPointerId = 16;

    static void Describe(Schema<VirtualTouch>& s);

    /// Presses (`isPressed`) or lifts finger `index`, 0 or 1, at a point of the screen.
    void TapAt(int index, Vec2 pos, bool isPressed);
    /// Presses finger `index` at `startPosition`, drags it toward `endPosition` for `seconds` of game time, lifts it
    /// where it got to, and then calls `arg`.
    RoutineHandle HoldClickOverSeconds(Callback<> arg, int index, Vec2 startPosition, Vec2 endPosition, float seconds);

    /// Stops every hold, and lifts the fingers that are down where they are.
    void CancelHolds();

    static Touch GetTouch(int index);
    static std::span<const Touch> Touches();
    /// The fingers that are down; never below 0.
    static int TouchCount();
    static int PointerIdOf(int index) { return kFirstPointerId + index; }

    /// Notes which text field the last press left selected.
    void Tick() override;

private:
    struct Shared {
        std::array<Touch, kFingers> touches{};
        int touchCount = 0;
    };
    static inline PerApp<Shared> shared;

    Routine Hold(Callback<> arg, int index, Vec2 startPosition, Vec2 endPosition, float seconds);
    static bool IsFinger(int index) { return index >= 0 && index < kFingers; }

    /// The last step fed for each finger.
    std::array<PointerStep, kFingers> pointersData{};
    std::array<bool, kFingers> fingerDown{};
    bool stepsInFlight = false;
};
