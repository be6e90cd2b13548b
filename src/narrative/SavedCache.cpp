#include "narrative/SavedCache.h"

#include "device/Preferences.h"
#include "save/SaveManager.h"

namespace {

PerApp<int> saveLoads;

}  // namespace

void WatchSaveLoads() {
    // This comes just before `OnSaveRestoreBackUp`, whose handlers therefore already read the restored values.
    SaveManager::OnDeserializeSave->Add([] { ++*saveLoads; });
}

int SaveLoadCount() {
    return *saveLoads;
}

void SetUnreadableAside(std::string_view name, const std::string& text, std::string_view reason) {
    Log::Fault("The saved record {} cannot be read: {}", name, reason);
    Prefs().SetString(fmt::format("{}_Unreadable", name), text);
}
