#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FolderLock;

/// The key-value store that holds everything saved on this device: `Prefs()`.
///
/// Values are typed: reading a text as a number, or the reverse, gives the fallback. They live in memory, so writing is
/// cheap; the file follows shortly after, and whenever the app pauses, loses focus or quits.
class Preferences {
public:
    static constexpr double kFlushDelaySeconds = 2;

    /// Keeps nothing on disk until `Open`.
    Preferences();
    /// Does not flush.
    ~Preferences();

    /// Takes the folder for this instance alone and loads its file. An unreadable file is set aside and the backup
    /// loads. Throws `std::runtime_error`, with a message for the player, when the folder is in use or not writable.
    void Open(const std::filesystem::path& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A number or a text; null for a missing key.
    const Json& Get(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    /// In alphabetical order.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Puts every change on the disk now. When it cannot, the old file stays whole and it is tried again later.
    bool Flush();
    /// Flushes once a change has waited for `kFlushDelaySeconds`. The app calls it every frame.
    void Update(double elapsedSeconds);

    /// Given a message for the player when flushing starts to fail.
    std::function<void(const std::string&)> onFlushFailed;

private:
    void Set(std::string_view key, Json value);
    bool LoadOrSetAside(const std::filesystem::path& source);
    std::string Serialize() const;

    std::map<std::string, Json, std::less<>> values;
    std::filesystem::path file;
    std::filesystem::path backup;
    std::unique_ptr<FolderLock> lock;
    bool changed = false;
    bool failing = false;
    double waitedSeconds = 0;
};

/// The preferences of the running app.
Preferences& Prefs();
