/*
 * Fills in the device facts from uname and SDL, and keeps a random identifier in a file. When
 * uname fails or the language is unusable, the fields concerned keep their earlier values, except
 * that the country is cleared.
 */
#include "device/DeviceFacts.h"

#include "engine/base/Files.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <memory>

namespace {

void ReadSystem(DeviceFacts& facts) {
    utsname system{};
    if (uname(&system) != 0) return;
    facts.model = fmt::format("Desktop ({})", system.machine);
    facts.name = system.nodename;
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

void ReadLocale(DeviceFacts& facts) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so the first entry needs that check
    // too. A three-letter language such as "fil" is not taken, and its country is dropped with it.
    const bool known = preferred && preferred->language && Strings::Length(preferred->language) == 2;
    if (known) facts.language = preferred->language;
    facts.country = known && preferred->country ? preferred->country : "";
}

float BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves -1 when it cannot tell the charge; otherwise 87 becomes 0.87.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

}  // namespace

void DeviceFacts::ReadThisMachine() {
    ReadSystem(*this);
    ReadLocale(*this);
    batteryLevel = BatteryLevel();
    systemMemoryMegabytes = SDL_GetSystemRAM();
}

std::string LoadOrMakeDeviceIdentifier(const std::filesystem::path& dataFolder, Random random) {
    const std::filesystem::path file = dataFolder / "device-id";
    std::optional<Guid> identifier = Guid::Parse(ReadFile(file).value_or(""));
    // A file that is missing or holds no Guid leads to a new one, which replaces what was there.
    if (!identifier) {
        identifier = Guid::Generate(random);
        // A failed write is only logged: the identifier serves for this run, but the next launch
        // will draw another.
        if (const std::error_code error = WriteFileAtomically(file, identifier->ToString())) {
            Log::Warning("Cannot write {}: {}", file.string(), error.message());
        }
    }
    // Only the returned text loses its dashes; the file keeps the form that ToString gives.
    return Strings::Replace(identifier->ToString(), "-", "");
}
