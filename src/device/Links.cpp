#include "device/Links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "device/StandIns.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/AppState.h"

namespace {

constexpr std::array<std::string_view, 4> kSchemes{"https://", "http://", "mailto:", "market://"};

bool IsSafeToOpen(std::string_view address) {
    const auto begins = [&](std::string_view scheme) {
        return Strings::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme);
    };
    // The type matters: as signed chars, the bytes of UTF-8 letters would be negative and count as
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return std::ranges::any_of(kSchemes, begins) && std::ranges::none_of(address, isControl);
}

}  // namespace

bool LocalLinks::Open(std::string_view address) {
    if (IsSafeToOpen(address)) return Service<StandIns>().Call("Links.Open", address);
    Log::Warning("Not opened, as it is no web, mail or store address: \"{}\"", address);
    return false;
}

bool DesktopLinks::Open(std::string_view address) {
    if (!LocalLinks::Open(address)) return false;
    if (SDL_OpenURL(std::string(address).c_str()) == 0) return true;
    Log::Warning("Cannot open the link: {}", SDL_GetError());
    return false;
}
