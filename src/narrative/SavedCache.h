#pragma once

#include <optional>
#include <string>

#include "engine/object/Codec.h"

/// Has every `SavedCache` read again after the save is replaced. Runs once at each launch.
void WatchSaveLoads();
int SaveLoadCount();

/// A value worked out from the save and kept in memory. A restored backup drops it, so that it cannot be written back
/// over what was restored.
template <class T>
class SavedCache {
public:
    template <class Read>
    T& Get(Read read) {
        if (!value || readAt != SaveLoadCount()) {
            value = read();
            readAt = SaveLoadCount();
        }
        return *value;
    }
    void Drop() { value.reset(); }

private:
    std::optional<T> value;
    int readAt = 0;
};

/// Logs a fault and keeps `text` in the preference `name` + "_Unreadable", since the next write will replace it.
void SetUnreadableAside(std::string_view name, const std::string& text, std::string_view reason);

/// Nothing for an empty text, or for a damaged one, which is set aside.
template <class Record>
std::optional<Record> ReadSavedRecord(std::string_view name, const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<Record>(Json::Parse(text));
    } catch (const JsonError& error) {
        SetUnreadableAside(name, text, error.what());
        return std::nullopt;
    }
}
