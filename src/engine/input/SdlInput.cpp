/*
 * Feeds SDL events into `Input` as pointer, wheel, key and text calls. Mouse and finger positions
 * both become screen pixels counted from the lower left corner. Finger events go through a list of
 * slots that gives each finger a small pointer id until it lifts; losing the window's focus
 * cancels the input and empties that list together.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace {

Key TranslateKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        // SDL codes up to Delete are character codes, which `Key` shares. Higher ones must not be
        // cast: 128 would come out as `Key::Left`.
        default: return code > 0 && code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    const Key key = TranslateKey(event.keysym.sym);
    if (key == Key::None) return;
    // Releases are handled before the paste test, so letting go of V is passed on even while Ctrl
    // is held.
    if (event.state == SDL_RELEASED) {
        input.ReleaseKey(key);
    } else if (key == KeyOf('v') && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        // The clipboard text is a copy that the caller owns, so it is freed here once it has been
        // typed.
        char* pasted = SDL_GetClipboardText();
        input.TypeText(pasted);
        SDL_free(pasted);
    } else {
        input.PressKey(key);
    }
}

void FeedButton(Input& input, const SDL_MouseButtonEvent& event, Vec2 position) {
    // SDL numbers the buttons left, middle, right, then the side ones. With the side buttons
    // dropped here, the last case below can only be the middle one.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const int id = event.button == SDL_BUTTON_LEFT    ? kMousePointer
                   : event.button == SDL_BUTTON_RIGHT ? kRightMousePointer
                                                      : kMiddleMousePointer;
    if (event.state == SDL_PRESSED) {
        input.PressPointer(position, id);
    } else {
        input.ReleasePointer(position, id);
    }
}

}  // namespace

void SdlInput::Feed(Input& input, const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    // SDL counts y downwards from the top. In an 800x600 window on a 1600x1200 screen, (100, 150)
    // flips to (100, 450) and scales to (200, 900).
    const auto toScreen = [&](int x, int y) { return Vec2(x, windowSize.y - y) * screenSize / windowSize; };
    // SDL repeats every touch as a mouse event, which would tap twice.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.MovePointer(toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            FeedButton(input, event.button, toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(input, event, screenSize); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(input, event.key); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            input.CancelAll();
            fingers.clear();
            break;
        default: break;
    }
}

void SdlInput::UpdateKeyboard(const Input& input) {
    if (input.WantsKeyboard() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (input.WantsKeyboard()) {
        SDL_StartTextInput();
    } else if (SDL_HasScreenKeyboardSupport()) {
        SDL_StopTextInput();
    }
}

void SdlInput::FeedFinger(Input& input, const SDL_Event& event, Vec2 screenSize) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers are no points on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    const bool isTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (finger.touchId == SDL_MOUSE_TOUCHID || isTouchpad) return;

    auto slot = std::find(fingers.begin(), fingers.end(), finger.fingerId);
    if (slot == fingers.end()) {
        // A finger without a slot, such as one held down while the focus was lost, is ignored
        // until it touches again.
        if (event.type != SDL_FINGERDOWN) return;
        // The lowest free slot is reused. With fingers in 0 and 1, lifting the first and touching
        // again gives 0 once more, while the other keeps 1.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = finger.fingerId;
    }

    const int id = static_cast<int>(slot - fingers.begin());
    // SDL gives finger positions as fractions from the top left: (0.25, 0.25) on a 1000x800 screen
    // is (250, 600).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * screenSize;
    if (event.type == SDL_FINGERDOWN) {
        input.PressPointer(position, id);
    } else if (event.type == SDL_FINGERMOTION) {
        input.MovePointer(position, id);
    } else {
        input.ReleasePointer(position, id);
        // The slot is emptied, not erased, because erasing would shift the ids of the fingers
        // after it.
        slot->reset();
    }
}
