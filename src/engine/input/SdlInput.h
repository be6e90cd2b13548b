#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

class Input;
union SDL_Event;

/// Turns the window's mouse, touch and keyboard events into calls on `Input`.
class SdlInput {
public:
    /// `windowSize` is in the window's own points and `screenSize` in pixels; they differ on a HiDPI display.
    void Feed(Input& input, const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);
    /// Shows or hides the system's keyboard as the text fields ask. Call it once a frame.
    static void UpdateKeyboard(const Input& input);

private:
    void FeedFinger(Input& input, const SDL_Event& event, Vec2 screenSize);

    /// The system's ids of the fingers that are down; a finger's slot here is its pointer id.
    std::vector<std::optional<std::int64_t>> fingers;
};
