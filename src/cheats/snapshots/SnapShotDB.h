#pragma once

#include <filesystem>
#include <vector>

#include "cheats/server/CheatsManager.h"
#include "cheats/snapshots/SnapShot.h"

/// The open snapshot index, kept whole in memory and written whole by `CheatsManager::SaveDB`. Removals save it
/// themselves; additions are saved by their callers.
struct CheatsManager::SnapShotDB {
    using TypeSH = SnapShotType;

    static void Describe(Schema<SnapShotDB>& s);

    /// Appends a snapshot of `json` made now to the current branch, after making room.
    SnapShot AddSnapshot(const std::string& json, TypeSH kind);
    /// Appends a record made elsewhere, after making room, and gives its file. Does not save the index.
    std::string AddExternalSnapshot(const std::string& json, const SnapShot& record);
    /// Whether there is room for one more record that is not important.
    bool CheckSpace() const;
    /// Whether the record's file exists; a record without one is removed.
    bool CheckSnapshotFile(const SnapShot& record);
    /// The first record with that id on the cheats server, or null.
    SnapShot* ExistServerSnapshot(int serverID);
    /// Takes the record out of its chain, deletes its file and saves the index.
    void RemoveSnapshot(const SnapShot* record);
    void RemoveSnapshot(const std::string& file);
    void RemoveSnapshot(int index);
    /// Removes the oldest chain head that is not important, and never the state from before the first restore nor
    /// the snapshot that a restore is reading.
    void RemoveOldSnapshot();

    std::vector<SnapShot> snapShot;
    /// The file that the last addition chained to.
    std::string lastSnapshot;
    /// A file that making room must spare, while a restore reads it.
    std::string keep;
};

/// Where the snapshot files live.
namespace SnapShotFiles {
std::filesystem::path Folder();
std::filesystem::path ImportFolder();
std::filesystem::path Index();
std::filesystem::path Of(const std::string& file);
}  // namespace SnapShotFiles
