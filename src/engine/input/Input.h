#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// Fingers count up from 0; the mouse's buttons are pointers of their own.
inline constexpr int kMousePointer = -1;
inline constexpr int kRightMousePointer = -2;
inline constexpr int kMiddleMousePointer = -3;

/// One thing that a pointer did. Positions are screen pixels from the lower left corner.
struct PointerStep {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int id = kMousePointer;
    Vec2 position;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is still listed in the frame in which it lifts.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Typed text or a key, repeats included, in the order that a text field must see them.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The state of pointers and keys in this frame: `Service<Input>()`.
///
/// The window, the driver and replays all feed it the same way. What is fed shows from the next `BeginFrame` on, and
/// stays the same for that whole frame. `EventSystem` turns the pointer steps into calls on scene objects.
class Input {
public:
    void PressPointer(Vec2 position, int id = kMousePointer);
    void MovePointer(Vec2 position, int id = kMousePointer);
    void ReleasePointer(Vec2 position, int id = kMousePointer);
    /// In notches; y is positive when the wheel rolls away from the player.
    void TurnWheel(Vec2 notches);
    /// Pressing a key that is held is a repeat: a text field sees it, `KeyDown` does not. A key pressed and released
    /// within one frame is held and down in that frame, and up in the next.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string text);
    /// Lets go of every pointer and key without a click, as when the window loses focus.
    void CancelAll();

    void BeginFrame();

    bool KeyHeld(Key key) const { return keys.held[Index(key)]; }
    bool KeyDown(Key key) const { return keys.down[Index(key)]; }
    bool KeyUp(Key key) const { return keys.up[Index(key)]; }
    /// Hides the present press of `key`, its release included, from everyone who asks later.
    void ConsumeKey(Key key);
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    /// The primary pointer is the left mouse button or the first finger.
    bool PointerHeld() const { return primary.held; }
    bool PointerDown() const { return primary.down; }
    bool PointerUp() const { return primary.up; }
    Vec2 PointerPosition() const { return primary.position; }
    Vec2 Wheel() const { return wheel; }
    /// Real fingers only: the mouse is not among them.
    std::span<const Touch> Touches() const { return touches; }
    std::span<const PointerStep> PointerSteps() const { return pointerSteps; }

    /// Whether a text field wants the system's keyboard.
    bool WantsKeyboard() const { return wantsKeyboard; }
    void SetWantsKeyboard(bool wanted) { wantsKeyboard = wanted; }

private:
    struct KeyChange {
        Key key;
        bool pressed;
    };
    struct Cancellation {};
    using Fed = std::variant<PointerStep, KeyChange, std::string, Vec2, Cancellation>;
    using KeySet = std::bitset<256>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Apply(const PointerStep& step);
    void Apply(KeyChange change);
    void Apply(const std::string& text);
    void Apply(Vec2 notches);
    void Apply(Cancellation);
    void TrackPrimary(const PointerStep& step);
    void TrackTouch(const PointerStep& step);
    void AgeTouches();

    std::vector<Fed> fed;
    struct {
        KeySet held, down, up, consumed;
        /// Pressed and let go within this frame: up in the next.
        KeySet releasing;
    } keys;
    struct {
        int id = kMousePointer;
        Vec2 position;
        bool held = false, down = false, up = false;
    } primary;
    std::vector<Keystroke> keystrokes;
    std::vector<PointerStep> pointerSteps;
    std::vector<PointerStep> pressedPointers;
    std::vector<Touch> touches;
    Vec2 wheel;
    bool wantsKeyboard = false;
};
