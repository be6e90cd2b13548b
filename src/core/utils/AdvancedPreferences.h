#pragma once

#include "device/Preferences.h"

/// Flags in the preferences, stored as 1 and 0. Any number but 1 reads as false.
namespace AdvancedPreferences {

inline void SetBool(std::string_view key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}

inline bool GetBool(std::string_view key, bool defaultValue = false) {
    return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace AdvancedPreferences
