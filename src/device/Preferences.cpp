/*
 * Holds the preferences in a sorted map and mirrors them to a JSON file and a backup. Setters
 * change only memory and raise `changed`; `Update` counts the time since then and calls `Flush`,
 * which writes both files. `Open` must come first for anything to reach the disk, and it falls
 * back to the backup when the main file is missing or unreadable.
 */
#include "device/Preferences.h"

#include "device/DataFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

#include <cmath>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// Moves a file to a name that nothing has, so that what is left in it can still be rescued by hand.
void SetAside(const fs::path& file) {
    fs::path aside;
    // The empty path starts the loop, then numbers are tried until one is free: ".unreadable-1",
    // then ".unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    fs::rename(file, aside);
    Log::Warning("{} cannot be read, and was set aside as {}", file.string(), aside.filename().string());
}

}  // namespace

// Defined here because the header only declares `FolderLock`, and `unique_ptr` needs the whole
// type to destroy it.
Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const fs::path& folder) {
    // Taken before any file is looked at, since loading may already rename or rewrite files in the
    // folder.
    lock = std::make_unique<FolderLock>(folder);
    file = folder / "preferences.json";
    backup = folder / "preferences.backup.json";
    // The backup is read only when the main file gave nothing. With neither, the store starts
    // empty.
    if (LoadOrSetAside(file) || !LoadOrSetAside(backup)) return;
    Log::Warning("Loaded the preferences from {}", backup.string());
    // Marks the restored values as unsaved, or `Flush` would return without writing the main file
    // again.
    changed = true;
    Flush();
}

bool Preferences::LoadOrSetAside(const fs::path& source) {
    if (!fs::exists(source)) return false;
    Json stored = Json::ParseOrNull(ReadFile(source).value_or(""));
    if (!stored.IsObject()) {
        SetAside(source);
        return false;
    }
    for (Json::Member& member : stored.EditEntries()) values[member.key] = std::move(member.value);
    return true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = Get(key);
    return value.IsInteger() ? value.AsInt(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key).AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

const Json& Preferences::Get(std::string_view key) const {
    // Static, so that the reference returned for a missing key stays valid.
    static const Json missing;
    const auto found = values.find(key);
    return found != values.end() ? found->second : missing;
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no way to write an infinity or not-a-number.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Json value) {
    // Storing an equal value again causes no write to the disk.
    if (Get(key) == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

std::string Preferences::Serialize() const {
    Json::Members members;
    for (const auto& [key, value] : values) members.push_back({key, value});
    return Json(std::move(members)).DumpPretty() + "\n";
}

bool Preferences::Flush() {
    // Reset even when the write fails, so `Update` waits the full delay before the next try
    // instead of trying each frame.
    waitedSeconds = 0;
    if (!changed || file.empty()) return true;

    const std::string text = Serialize();
    if (const std::error_code error = WriteFileAtomically(file, text)) {
        // Only the first failure in a row is logged and reported. `changed` stays set, and a
        // success arms the report again.
        if (std::exchange(failing, true)) return false;
        const std::string message = CannotSaveMessage(file.parent_path(), error);
        Log::Error("{}", message);
        if (onFlushFailed) onFlushFailed(message);
        return false;
    }
    changed = false;
    failing = false;
    // Written only after the main file has succeeded, so the two are never replaced at the same
    // moment. A failure here is just a warning, as the values are already saved.
    if (const std::error_code error = WriteFileAtomically(backup, text)) {
        Log::Warning("Cannot write {}: {}", backup.string(), error.message());
    }
    return true;
}

void Preferences::Update(double elapsedSeconds) {
    if (!changed) return;
    // Counts from the first unsaved change, and later ones do not restart it: changes at 0 and 1.5
    // seconds are both written at about 2 seconds.
    waitedSeconds += elapsedSeconds;
    if (waitedSeconds >= kFlushDelaySeconds) Flush();
}

Preferences& Prefs() {
    return Service<Preferences>();
}
