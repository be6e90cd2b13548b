// The cheats manager's save snapshots: the index, the periodic routine, restores and imports.

#include <chrono>

#include "cheats/snapshots/SnapShotDB.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeSource.h"
#include "core/utils/GameVersion.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/object/Codec.h"
#include "engine/object/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "save/SaveManager.h"

namespace {

// The values sit in the device's preferences under these exact strings, so a changed spelling,
// even of an odd one, would lose what is already stored and bring back the defaults.
constexpr std::string_view kMaxKey = "MasSnapShots";
constexpr std::string_view kPeriodKey = "timeToSnapshot";
constexpr std::string_view kLastBranchKey = "branchId";
constexpr std::string_view kCurrentBranchKey = "currBranchId";
constexpr std::string_view kLastIdKey = "lastSnapshotID";
// Set while a restore is in effect, with the file of the record named "Present". The index code
// and the snapshots panel look it up under the same string, so the three must agree.
constexpr std::string_view kOriginalKey = "SnapShotOriginal";
constexpr std::string_view kRestoredKey = "SnapShotRestores";
constexpr std::string_view kLockedHint = "Usa ñEnrolDevice y ñVaultKeysX para acceder a las snapshots";
constexpr std::string_view kClosedLine = "Snapshot database not initialized";
constexpr double kIdlePeriodSeconds = 30;

// Null while the index is closed. `SHDB` passes that null on, so its callers have to check for it.
PerApp<std::unique_ptr<CheatsManager::SnapShotDB>> database;
// `GetAllSnapShots` returns a reference, so it needs a lasting list to point at while the index is
// closed.
PerApp<std::vector<SnapShot>> noSnapshots;

void RefuseLocked() {
    Service<NativeDialogs>().ShowToast(std::string(kLockedHint));
    Log::Info("{}", kLockedHint);
}

/// A counter that is stored as soon as it is first read, so that the preferences show it.
int StoredCounter(std::string_view key) {
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, 0);
    return Prefs().GetInt(key);
}

/// Replaces the save and, when it took, starts the game again.
void RestoreAndReload(const std::string& text) {
    if (SaveManager::RestoreBackup(text)) CheatsManager::ReloadScene();
}

// A time that cannot be read becomes the device's present time, so that the import can still go
// on.
DateTime FileTime(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return TimeSource::Now();
    const auto seconds = std::chrono::duration<double>(std::chrono::file_clock::to_sys(written).time_since_epoch());
    return DateTime::FromUnixSeconds(seconds.count());
}

/// `name`, or, when a record or a file already has it, the first free "stem_2.ext", "stem_3.ext" ...
std::string UniqueImportName(const CheatsManager::SnapShotDB& index, const std::string& name) {
    // An import writes two files, "save.txt" as it was dropped and "save.txt.txt" through `Of`, so
    // both must be free. The records are searched too, since one may be listed while its file is
    // gone.
    const auto taken = [&](const std::string& candidate) {
        return std::ranges::find(index.snapShot, candidate, &SnapShot::file) != index.snapShot.end() ||
               std::filesystem::exists(SnapShotFiles::Folder() / candidate) ||
               std::filesystem::exists(SnapShotFiles::Of(candidate));
    };
    if (!taken(name)) return name;
    const std::filesystem::path path(name);
    const std::string stem = path.stem().string();
    const std::string extension = path.extension().string();
    // The bare name counts as the first: with "save.txt" and "save_2.txt" taken, the result is
    // "save_3.txt".
    for (int number = 2;; ++number) {
        std::string candidate = fmt::format("{}_{}{}", stem, number, extension);
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace

// Settings and counters

int CheatsManager::MaxSnapShots() {
    return Prefs().GetInt(kMaxKey, MaxDefault);
}

// The number is stored unchecked. With 0, `CheckSpace` never finds room, and each addition first
// tries to remove an old record.
void CheatsManager::MaxSnapShots(int value) {
    Prefs().SetInt(kMaxKey, value);
}

int CheatsManager::TimeToSnapshot() {
    return Prefs().GetInt(kPeriodKey, timeToSnapshotDefault);
}

void CheatsManager::TimeToSnapshot(int value) {
    Prefs().SetInt(kPeriodKey, value);
}

int CheatsManager::lastBranchId() {
    return StoredCounter(kLastBranchKey);
}

void CheatsManager::lastBranchId(int value) {
    Prefs().SetInt(kLastBranchKey, value);
}

int CheatsManager::currentBranchId() {
    return StoredCounter(kCurrentBranchKey);
}

void CheatsManager::currentBranchId(int value) {
    Prefs().SetInt(kCurrentBranchKey, value);
}

// Reading it stores nothing, unlike the branch counters; the key appears once a first snapshot has
// taken its number.
int CheatsManager::lastSnapshotID() {
    return Prefs().GetInt(kLastIdKey, 0);
}

void CheatsManager::lastSnapshotID(int value) {
    Prefs().SetInt(kLastIdKey, value);
}

// The index

CheatsManager::SnapShotDB* CheatsManager::SHDB() {
    // The pointer holds until `CloseDatabase`; a pointer to one of its records holds only until
    // the list next grows or shrinks.
    return database->get();
}

// Gives true on each path: a missing file starts an empty list and an unreadable one is set aside.
// A second call keeps the open index with its unsaved changes.
bool CheatsManager::OpenDatabase() {
    if (*database) return true;
    auto opened = std::make_unique<SnapShotDB>();
    const std::filesystem::path index = SnapShotFiles::Index();
    if (std::filesystem::exists(index)) {
        const std::optional<std::string> text = ReadFile(index);
        const Json json = text ? Json::ParseOrNull(*text) : Json();
        try {
            if (!json.IsObject()) throw JsonError("it is no object");
            *opened = FromJson<SnapShotDB>(json);
        } catch (const JsonError& error) {
            // Kept aside, so that the snapshots it lists can still be found by hand.
            const std::filesystem::path aside = index.parent_path() / "SHDB_Unreadable.txt";
            std::error_code moved;
            std::filesystem::rename(index, aside, moved);
            Log::Error("The snapshot index cannot be read ({}); it is kept as {} and a new one starts", error.what(),
                       aside.filename().string());
            *opened = SnapShotDB{};
        }
    }
    *database = std::move(opened);
    return true;
}

// Writes nothing, so changes that have not gone through `SaveDB` are dropped here.
void CheatsManager::CloseDatabase() {
    database->reset();
}

// When the write fails, the list in memory stays ahead of the file until a later save works.
void CheatsManager::SaveDB() {
    const SnapShotDB* index = SHDB();
    if (!index) return;
    if (const std::error_code error = WriteFileAtomically(SnapShotFiles::Index(), ToJson(*index).Dump())) {
        Log::Fault("The snapshot index cannot be written: {}", error.message());
    }
}

// Important records do not count towards the limit: of 10 records with 3 important ones, this
// gives 7.
int CheatsManager::GetSnapshotsCount() {
    const SnapShotDB* index = SHDB();
    if (!index) return 0;
    return static_cast<int>(std::ranges::count(index->snapShot, false, &SnapShot::important));
}

std::vector<SnapShot>& CheatsManager::GetAllSnapShots() {
    if (SnapShotDB* index = SHDB()) return index->snapShot;
    // Emptied on each call, so that nothing a caller put into the spare list shows up later.
    noSnapshots->clear();
    return *noSnapshots;
}

// Opens the index on demand instead of refusing. `OpenDatabase` leaves an index behind even when
// the file is bad, so the last line has one to read.
std::vector<SnapShot>& CheatsManager::GetAllSnapShotsEditor() {
    if (!SHDB()) {
        *cheats = CheatUses::Read().value_or(CheatUses::Counts{});
        OpenDatabase();
    }
    return SHDB()->snapShot;
}

// Making snapshots

Routine CheatsManager::SaveSnapshot(SnapShotType kind) {
    while (true) {
        // A period of 0 or less is off.
        const int period = TimeToSnapshot();
        if (period > 0 && !*disableSnapShotsTimer) MakeSnapshot(kind);
        // The period is read anew on each turn, so a change takes hold after the running wait.
        // With a period of 120, a turn that meets the disabled timer is skipped and the next try
        // comes 120 seconds later.
        co_await RealSeconds(period > 0 ? period : kIdlePeriodSeconds);
    }
}

std::optional<SnapShot> CheatsManager::MakeSnapshot(SnapShotType kind) {
    SnapShotDB* index = SHDB();
    if (!index) {
        Log::Error("{}", kClosedLine);
        return std::nullopt;
    }
    // Listeners run before the record is added, so what they read from the index is still the old
    // state.
    OnSnapshotCreated->Raise();
    Log::Info("Snapshot {}", EnumName(kind));
    SnapShot made = index->AddSnapshot(SaveManager::MakeBackup(), kind);
    SaveDB();
    return made;
}

// `record` may be a copy, as the panel passes; the index then finds its entry by file.
void CheatsManager::RemoveSnapshot(const SnapShot& record) {
    SnapShotDB* index = SHDB();
    if (!index) return Log::Error("{}", kClosedLine);
    index->RemoveSnapshot(&record);
    SaveDB();
}

void CheatsManager::ReciveSnapshot(const std::string& json, const SnapShot& record) {
    SnapShotDB* index = SHDB();
    if (!index) return RefuseLocked();
    index->AddExternalSnapshot(json, record);
    SaveDB();
}

// Restoring

void CheatsManager::RestoreSnapshot(const SnapShot& snapshot) {
    SnapShotDB* index = SHDB();
    if (!index) return RefuseLocked();
    // Copied because the argument may lie in the list itself, which the check below and the new
    // "Present" record both change.
    SnapShot record = snapshot;
    // Everything is read before anything changes, so that a bad snapshot leaves the save and the branches alone.
    if (!index->CheckSnapshotFile(record)) {
        return Log::Error("The snapshot {} has no file and was removed from the list", record.file);
    }
    const std::optional<std::string> text = record.GetJSON();
    if (!text || !IsSaveText(*text)) {
        Service<NativeDialogs>().ShowToast("The snapshot " + record.name + " is no save");
        return Log::Error("The snapshot {} is no save and was not restored", record.file);
    }

    // Stopped only after the checks, so that a refused snapshot leaves the periodic routine
    // running.
    snapshotRoutine.Stop();
    Log::Info("{}", record.Timestamp().ToString());
    bool removeRestored = false;
    if (Prefs().HasKey(kOriginalKey)) {
        // Going back to "Present" ends the restored state: the four keys go now, and the record
        // follows below once its branch has been taken over.
        if (Prefs().GetString(kOriginalKey) == record.file) {
            for (const std::string_view key :
                 {NTimeManager::kSnapShotTimeKey, kOriginalKey, kRestoredKey, NTimeManager::kSnapShotRealTimeKey}) {
                Prefs().DeleteKey(key);
            }
            removeRestored = true;
        } else {
            // The original key stays as it is, so after restoring one snapshot and then another
            // the way back still leads to the state before the first.
            Prefs().SetString(NTimeManager::kSnapShotTimeKey, record.Timestamp().ToString());
        }
    } else {
        // The new snapshot may need room, and without this mark the record being restored could be
        // the one removed for it.
        index->keep = record.file;
        const std::optional<SnapShot> present = MakeSnapshot(SnapShotType::trigger);
        index->keep.clear();
        // `AddSnapshot` appends, so the last record is the new one. `MakeSnapshot` saved it under
        // its old name, hence the second save.
        index->snapShot.back().name = "Present";
        SaveDB();
        // "Present" may have become the successor of the restored snapshot.
        const auto live = std::ranges::find(index->snapShot, record.file, &SnapShot::file);
        // If the newest snapshot of a branch is restored, "Present" has just been chained behind
        // it. The stale copy would show no successor, and the game would wrongly go on in the same
        // branch.
        if (live != index->snapShot.end()) record = *live;
        Prefs().SetString(NTimeManager::kSnapShotTimeKey, record.Timestamp().ToString());
        Prefs().SetString(kOriginalKey, present->file);
    }
    if (!removeRestored) {
        Prefs().SetString(kRestoredKey, record.file);
        // The device's time, not the game clock's: the clock runs on from the snapshot's moment from here.
        Prefs().SetString(NTimeManager::kSnapShotRealTimeKey, TimeSource::Now().ToString());
    }

    Log::Info("Restore to {}", record.nextFile);
    // A snapshot with a successor is no longer the end of its chain, so play goes on in a new
    // branch: with 2 as the last number, both counters become 3. Without a successor its own
    // branch continues.
    if (!record.nextFile.empty()) {
        lastBranchId(lastBranchId() + 1);
        currentBranchId(lastBranchId());
    } else {
        currentBranchId(record.branch);
    }
    // The saved text is already in memory, so the record and its file can go before the text is
    // restored.
    if (removeRestored) RemoveSnapshot(record);
    RestoreAndReload(*text);
}

void CheatsManager::RestoreSnapshot(const std::string& file) {
    SnapShotDB* index = SHDB();
    if (!index) return Log::Error("{}", kClosedLine);
    const auto found = std::ranges::find(index->snapShot, file, &SnapShot::file);
    Log::Info("Restore {}", file);
    if (found == index->snapShot.end()) return Log::Error("There is no snapshot {}", file);
    RestoreSnapshot(*found);
}

void CheatsManager::ReloadScene() {
    // The game's tools outlive ordinary scene loads; a game that starts again makes them anew.
    Scenes::Get().Load(0, LoadMode::Restart);
}

// Takes a bare text without a record, so the index, the branch counters and the restore keys stay
// untouched.
void CheatsManager::ApplySnap(const std::string& snap) {
    if (!IsSaveText(snap)) return Log::Error("The snapshot is no save and was not applied");
    RestoreAndReload(snap);
}

// Importing

void CheatsManager::AnalizePublicSnapshotsFolder() {
    SnapShotDB* index = SHDB();
    if (!index) return RefuseLocked();
    std::error_code error;
    // The files are gathered first, because the loop below removes them from the folder being
    // listed.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SnapShotFiles::ImportFolder(), error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    if (error) Log::Error("The import folder cannot be read: {}", error.message());
    for (const std::filesystem::path& source : files) {
        const std::optional<std::string> text = ReadFile(source);
        if (!text || !IsSaveText(*text)) {
            Log::Error("{} is no save and was not imported", source.filename().string());
            continue;
        }
        const DateTime created = FileTime(source);
        const std::string name = UniqueImportName(*index, source.filename().string());
        // Being important, the record neither counts towards the limit nor is removed to make
        // room. It starts with no neighbours in a chain, and -1 marks it as not on the server.
        const SnapShot record(created, name, SnapShotType::backup, "manual backup", "", "", name,
                              "backup " + created.ToString(), true, GameVersion(), "???", -1);
        index->AddExternalSnapshot(*text, record);
        std::filesystem::copy_file(source, SnapShotFiles::Folder() / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        // The source goes only once its copy exists. One that stays is imported again next time
        // under a numbered name, since its own is now taken.
        if (!error) std::filesystem::remove(source, error);
        if (error) Log::Error("{} was imported but stays in the import folder: {}", name, error.message());
    }
    SaveDB();
}
