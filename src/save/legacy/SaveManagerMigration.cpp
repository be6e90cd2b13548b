// The step of each load that takes over a save of the earlier format.

#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "save/SaveManager.h"
#include "save/legacy/OldSave.h"

namespace {

constexpr std::string_view kOldSaveKey = "Collection";
constexpr std::string_view kOldSaveBackupKey = "OldCollection";

const ContentName kOldDefinitions{"asset", "SaveManager/Collections"};

}  // namespace

// Returns early, with the old text still in place, when there is no old key, no definitions or a
// text that `OnParse` refuses, so a later load can try again. The deletion waits until the values
// are taken over and the text is copied to the backup key.
void SaveManager::OldSave() {
    Initialize();
    if (!CheckCollection()) return;
    Log::Info("Exist");
    // Inside `SaveManager` the plain name finds this method, so the asset class needs its `::`.
    const Ref<::OldSave> definitions = Assets().Load<::OldSave>(kOldDefinitions);
    Log::Info("Scriptble: {}", definitions ? definitions->AssetName() + " (OldSave)" : "");
    if (!definitions || !OldSaveParser::OnParse(OldSavePreference(), *definitions)) return;
    Log::Info("Reading");

    // The flush that makes the deletion last must carry the migrated values too.
    Serialize();
    // Must come before the deletion, since it reads the text again from the key that is about to
    // go.
    SetOldSaveBackup(OldSavePreference());
    Log::Info("Set : {}", OldSaveBackup());
    Prefs().DeleteKey(kOldSaveKey);
    Log::Info("Delete");
    Prefs().Flush();
}

bool SaveManager::CheckCollection() {
    return Prefs().HasKey(kOldSaveKey);
}

// Puts the backup back under the old key, so that the next `OldSave` migrates it again. Without a
// backup nothing is touched, not even an old save still in place.
void SaveManager::RestoreOldSave() {
    if (!Prefs().HasKey(kOldSaveBackupKey)) return;
    SetOldSavePreference(OldSaveBackup());
    Prefs().DeleteKey(kOldSaveBackupKey);
    Prefs().Flush();
}

std::string SaveManager::OldSavePreference() {
    return Prefs().GetString(kOldSaveKey);
}

void SaveManager::SetOldSavePreference(std::string text) {
    Prefs().SetString(kOldSaveKey, std::move(text));
}

std::string SaveManager::OldSaveBackup() {
    return Prefs().GetString(kOldSaveBackupKey);
}

void SaveManager::SetOldSaveBackup(std::string text) {
    Prefs().SetString(kOldSaveBackupKey, std::move(text));
}
