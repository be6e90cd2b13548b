#include "device/Clipboard.h"

#include <SDL.h>

#include "device/StandIns.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

std::string LocalClipboard::Text() const {
    return Service<StandIns>().Call("Clipboard.Get") ? contents : "";
}

void LocalClipboard::SetText(std::string text) {
    if (Service<StandIns>().Call("Clipboard.Set")) contents = std::move(text);
}

std::string DesktopClipboard::Text() const {
    // SDL hands over a copy that the caller must release with SDL_free; the pointer does so once
    // the result is built.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopClipboard::SetText(std::string text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}
