#include "device/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

void Settings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return;
    // The parser's own message could quote a key, so it stays out of the log.
    const Json loaded = Json::ParseOrNull(*text);
    if (!loaded.IsObject()) Log::Error("{} is left out: expected one JSON object of settings", file.string());
    for (const auto& [name, value] : loaded.Entries()) Set(name, value);
}
