/*
 * Keeps the snapshot index and its files in step: one record in the list for one text file named
 * after it. An addition first makes room, then chains the record to the last one of the current
 * branch and writes its file; a removal mends the chain, deletes the file and saves the index. The
 * current branch, the limit and the number of the next snapshot come from the cheats manager's
 * preferences. Because the records live in a vector, a pointer or reference to one does not
 * outlast an addition or removal, and the order of steps here depends on that.
 */
#include "cheats/snapshots/SnapShotDB.h"

#include "core/time/NTimeManager.h"
#include "core/utils/GameVersion.h"
#include "device/DataFolder.h"
#include "device/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "save/UserValues.h"

namespace {

constexpr std::string_view kRestoredKey = "SnapShotRestores";
constexpr std::string_view kOriginalKey = "SnapShotOriginal";

// A file that is already gone is no error to `remove`, so a record without a file can still be
// taken out.
void DeleteFile(const std::string& file) {
    std::error_code error;
    std::filesystem::remove(SnapShotFiles::Of(file), error);
    if (error) Log::Error("The snapshot file {} cannot be deleted: {}", file, error.message());
}

// A failed write is only logged and the record stays listed; `CheckSnapshotFile` drops it when a
// restore finds no file.
void WriteSnapshotFile(const std::string& file, const std::string& json) {
    if (const std::error_code error = WriteFileAtomically(SnapShotFiles::Of(file), json)) {
        Log::Fault("The snapshot file {} cannot be written: {}", file, error.message());
    }
}

}  // namespace

// Files

std::filesystem::path SnapShotFiles::Folder() {
    return Service<DataFolder>().path / "SnapShots";
}

std::filesystem::path SnapShotFiles::ImportFolder() {
    return Service<DataFolder>().path / "SnapShotsToAdd";
}

std::filesystem::path SnapShotFiles::Index() {
    return Service<DataFolder>().path / "SHDB.txt";
}

// The ending is added even to a name that has one: an imported "save.txt" is stored as
// "save.txt.txt".
std::filesystem::path SnapShotFiles::Of(const std::string& file) {
    return Folder() / (file + ".txt");
}

// One record

void SnapShot::Describe(Schema<SnapShot>& s) {
    // These names are the keys in the stored index, so renaming one would cut it off from the
    // indexes already written.
    s.Field("idServer", &SnapShot::idServer);
    s.Field("branch", &SnapShot::branch);
    s.Field("timestamp", &SnapShot::timestamp);
    s.Field("file", &SnapShot::file);
    s.Field("type", &SnapShot::type);
    s.Field("author", &SnapShot::author);
    s.Field("prevFile", &SnapShot::prevFile);
    s.Field("nextFile", &SnapShot::nextFile);
    s.Field("name", &SnapShot::name);
    s.Field("description", &SnapShot::description);
    s.Field("important", &SnapShot::important);
    s.Field("version", &SnapShot::version);
    s.Field("os", &SnapShot::os);
}

// The branch is no parameter: a record gets the one that is current while it is built, imported
// records included.
SnapShot::SnapShot(DateTime timestamp, std::string file, SnapShotType type, std::string author, std::string prevFile,
                   std::string nextFile, std::string name, std::string description, bool important, std::string version,
                   std::string os, int idServer)
    : idServer(idServer),
      branch(CheatsManager::currentBranchId()),
      timestamp(timestamp.Ticks()),
      file(std::move(file)),
      type(type),
      author(std::move(author)),
      prevFile(std::move(prevFile)),
      nextFile(std::move(nextFile)),
      name(std::move(name)),
      description(std::move(description)),
      important(important),
      version(std::move(version)),
      os(std::move(os)) {}

// On branch 3 with `listID` 17 the name becomes "Snapshot-3-17".
SnapShot::SnapShot(DateTime timestamp, std::string prevFile, std::string nextFile, SnapShotType type, int listID)
    : SnapShot(timestamp, FileFor(timestamp), type, "", std::move(prevFile), std::move(nextFile),
               "Snapshot-" + std::to_string(CheatsManager::currentBranchId()) + "-" + std::to_string(listID), "", false,
               GameVersion(), "Android", -1) {}

std::string SnapShot::FileFor(DateTime time) {
    // "/" and ":" have to go because the text becomes a file name, where "/" would split the path.
    std::string text = Strings::Replace(time.ToString(), " ", "T");
    text = Strings::Replace(text, "/", "-");
    return "Snapshot_" + Strings::Replace(text, ":", "-");
}

DateTime SnapShot::Timestamp() const {
    return DateTime::FromTicks(timestamp);
}

std::optional<std::string> SnapShot::GetJSON() const {
    return ReadFile(SnapShotFiles::Of(file));
}

bool IsSaveText(std::string_view text) {
    // Text that does not parse comes back as null, which is no array, so it is refused here before
    // the values are read.
    if (!Json::ParseOrNull(text).IsArray()) return false;
    return UserValues::FromText(text).damage.empty();
}

// The index

void CheatsManager::SnapShotDB::Describe(Schema<SnapShotDB>& s) {
    s.Field("snapShot", &SnapShotDB::snapShot);
}

SnapShot CheatsManager::SnapShotDB::AddSnapshot(const std::string& json, TypeSH kind) {
    // Room is made before `last` is looked up: the removal shifts the records and could leave that
    // pointer on the wrong one.
    if (!CheckSpace()) RemoveOldSnapshot();
    const int branch = currentBranchId();
    SnapShot* last = nullptr;
    for (SnapShot& record : snapShot) {
        // The loop runs on to the end, so the match latest in the list wins.
        if (record.branch == branch) last = &record;
    }
    if (last) {
        lastSnapshot = last->file;
    } else {
        // The first snapshot of a new branch follows the one that was restored. That one's
        // `nextFile` stays as it is, since it belongs to its own branch.
        lastSnapshot = branch != 0 ? Prefs().GetString(kRestoredKey) : "";
    }
    // Two snapshots of one moment (a rewound clock runs through its times again) would share a file.
    DateTime now = NTimeManager::CurrentTime();
    while (std::ranges::find(snapShot, SnapShot::FileFor(now), &SnapShot::file) != snapShot.end() ||
           std::filesystem::exists(SnapShotFiles::Of(SnapShot::FileFor(now)))) {
        // The record is built from this moved time, so its timestamp and its file name still
        // agree.
        now = DateTime::FromTicks(now.Ticks() + 1);
    }
    const int listID = lastSnapshotID();
    SnapShot added(now, lastSnapshot, "", kind, listID);
    lastSnapshotID(listID + 1);
    // Must come before `push_back`, which may move the records and leave `last` dangling.
    if (last) last->nextFile = added.file;
    snapShot.push_back(added);
    WriteSnapshotFile(added.file, json);
    return added;
}

std::string CheatsManager::SnapShotDB::AddExternalSnapshot(const std::string& json, const SnapShot& record) {
    if (!CheckSpace()) RemoveOldSnapshot();
    // The record goes in as it came: no neighbour is linked to it and the snapshot counter does
    // not move.
    snapShot.push_back(record);
    WriteSnapshotFile(record.file, json);
    return record.file;
}

bool CheatsManager::SnapShotDB::CheckSpace() const {
    // With a limit of 10, nine unimportant records leave room and ten do not. The count comes from
    // the open index, not from this object.
    return GetSnapshotsCount() < MaxSnapShots();
}

bool CheatsManager::SnapShotDB::CheckSnapshotFile(const SnapShot& record) {
    if (std::filesystem::exists(SnapShotFiles::Of(record.file))) return true;
    // The caller's own references into the list no longer hold after this.
    RemoveSnapshot(&record);
    return false;
}

SnapShot* CheatsManager::SnapShotDB::ExistServerSnapshot(int serverID) {
    const auto found = std::ranges::find(snapShot, serverID, &SnapShot::idServer);
    return found != snapShot.end() ? &*found : nullptr;
}

void CheatsManager::SnapShotDB::RemoveSnapshot(const SnapShot* record) {
    if (!record) return;
    // The record may live in the list, which the removal changes.
    const SnapShot removed = *record;
    // Tells a record in the list from a caller's copy. The first is erased by its position, the
    // second is looked up by file further down.
    const bool isListed = record >= snapShot.data() && record < snapShot.data() + snapShot.size();
    std::size_t at = isListed ? static_cast<std::size_t>(record - snapShot.data()) : snapShot.size();
    for (SnapShot& follower : snapShot) {
        // Removing B from the chain A, B, C makes A the predecessor of C here, and the next loop
        // makes C the successor of A.
        if (follower.prevFile == removed.file) follower.prevFile = removed.prevFile;
    }
    // Also with no follower: the one before the newest becomes the newest, and a restore of it goes on in its branch.
    for (SnapShot& before : snapShot) {
        if (before.nextFile == removed.file) before.nextFile = removed.nextFile;
    }
    DeleteFile(removed.file);
    if (!isListed) {
        const auto found = std::ranges::find(snapShot, removed.file, &SnapShot::file);
        at = static_cast<std::size_t>(found - snapShot.begin());
    }
    // A copy whose file is not listed leaves `at` at the end, and then nothing is erased.
    if (at < snapShot.size()) snapShot.erase(snapShot.begin() + static_cast<std::ptrdiff_t>(at));
    SaveDB();
}

void CheatsManager::SnapShotDB::RemoveSnapshot(const std::string& file) {
    const auto found = std::ranges::find(snapShot, file, &SnapShot::file);
    if (found != snapShot.end()) RemoveSnapshot(&*found);
}

void CheatsManager::SnapShotDB::RemoveSnapshot(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < snapShot.size()) RemoveSnapshot(&snapShot[index]);
}

void CheatsManager::SnapShotDB::RemoveOldSnapshot() {
    // The state from before the first restore is the only way back to it, so it is never made room for.
    const std::string original = Prefs().GetString(kOriginalKey);
    // An empty `prevFile` marks the start of a chain, and the first such record in list order is
    // taken.
    const auto head = std::ranges::find_if(snapShot, [&](const SnapShot& record) {
        return !record.important && record.prevFile.empty() && record.file != original && record.file != keep;
    });
    // The caller adds its record all the same, so the list can grow past the limit when only
    // spared records are left.
    if (head == snapShot.end()) {
        Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})", MaxSnapShots());
        return;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the record is read after it leaves the list
    const SnapShot removed = *head;
    const auto next = std::ranges::find(snapShot, removed.file, &SnapShot::prevFile);
    if (next != snapShot.end()) next->prevFile = removed.prevFile;
    DeleteFile(removed.file);
    snapShot.erase(head);
    SaveDB();
}
