/*
 * Keeps saved games as plain files, one for the bytes and one beside it for the description. Every
 * operation logs its call through `StandIns::Ask` and does its file work inside the answer, which
 * runs in a later `StandIns::Update`, so nothing touches the disk before the outcome is known.
 * `Open` hands out metadata marked `isOpen`, and the other operations refuse metadata without that
 * mark. No state is held between calls: the path is worked out again from player and name each
 * time.
 */
#include "device/LocalSavedGames.h"

#include <fmt/format.h>

#include "device/DataFolder.h"
#include "device/Settings.h"
#include "device/StandIns.h"
#include "engine/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderSetting = "savedGamesFolder";
// Cannot clash with another saved game: `FileName` turns '.' into "%2E", so no encoded name ends
// in this suffix.
constexpr std::string_view kDescriptionSuffix = ".description";

/// Letters, digits, '-' and '_' stand for themselves and every other byte for "%XX", so no text can climb out of the
/// folder or name a second level.
std::string FileName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // `std::isalnum` is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_') {
            name += c;
        } else {
            // "Slot 1.a" becomes "Slot%201%2Ea". A '%' in the text becomes "%25", so two different
            // texts never share a file name.
            name += fmt::format("%{:02X}", byte);
        }
    }
    return name;
}

// Looked up on every call, so a changed setting counts from the next operation on. A setting with
// empty text counts as not set and gives the data folder's own subfolder.
fs::path Folder() {
    const Settings& settings = Service<Settings>();
    return settings.IsSet(kFolderSetting) ? fs::path(settings.Text(kFolderSetting))
                                          : Service<DataFolder>().path / "saved-games";
}

fs::path DescriptionFile(const fs::path& file) {
    fs::path described = file;
    // `+=` extends the last component, where `/=` would add a level: "p/slot" gives
    // "p/slot.description".
    described += kDescriptionSuffix;
    return described;
}

// A stalled call never gets here, because `StandIns::Update` holds it back without answering. What
// is neither success nor cancel becomes an internal error.
SavedGameStatus StatusOf(Outcome outcome) {
    return outcome == Outcome::Succeed  ? SavedGameStatus::Success
           : outcome == Outcome::Cancel ? SavedGameStatus::TimedOut
                                        : SavedGameStatus::InternalError;
}

}  // namespace

// An empty player or name gives an empty component, and the path no longer names a file of its
// own. `Open` therefore turns both away before it calls this.
fs::path LocalSavedGames::FileOf(std::string_view player, std::string_view name) {
    return Folder() / FileName(player) / FileName(name);
}

void LocalSavedGames::Open(std::string_view player, std::string_view name, SavedGameSource /*source*/,
                           SavedGameConflictResolution /*resolution*/,
                           Callback<SavedGameStatus, const SavedGameMetadata&> done) {
    // Owned copies, since the views passed in may be gone by the time the answer runs on a later
    // update.
    SavedGameMetadata game{.player = std::string(player), .name = std::string(name)};
    Service<StandIns>().Ask("SavedGames.Open", fmt::format("{} {}", player, name),
                            [game, done](Outcome outcome) mutable {
                                SavedGameStatus status = StatusOf(outcome);
                                // Each check runs only while the status is still a success, so an
                                // outcome set through `StandIns::Tell` wins over bad input, and a
                                // missing player is reported before a missing name.
                                if (status == SavedGameStatus::Success && game.player.empty())
                                    status = SavedGameStatus::NotAuthorized;
                                if (status == SavedGameStatus::Success && game.name.empty())
                                    status = SavedGameStatus::BadInputError;
                                if (status == SavedGameStatus::Success) {
                                    const fs::path file = FileOf(game.player, game.name);
                                    // A game that was never committed has no description file. It
                                    // still opens, with an empty description, and no file is made
                                    // for it here.
                                    game.description = ReadFile(DescriptionFile(file)).value_or("");
                                    game.isOpen = true;
                                }
                                done(status, game);
                            });
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& game,
                                     Callback<SavedGameStatus, const std::string&> done) {
    Service<StandIns>().Ask("SavedGames.Read", fmt::format("{} {}", game.player, game.name),
                            [game, done](Outcome outcome) {
                                SavedGameStatus status = StatusOf(outcome);
                                // Metadata that did not come from a successful `Open` is refused
                                // before any path is built from it.
                                if (status == SavedGameStatus::Success && !game.isOpen)
                                    status = SavedGameStatus::BadInputError;
                                std::string data;
                                if (status == SavedGameStatus::Success) {
                                    const fs::path file = FileOf(game.player, game.name);
                                    std::error_code error;
                                    // A missing file is a game opened but not yet committed: the
                                    // answer is a success with empty data. Only a file that exists
                                    // and cannot be read is an error.
                                    if (fs::exists(file, error)) {
                                        if (std::optional<std::string> read = ReadFile(file)) {
                                            data = std::move(*read);
                                        } else {
                                            Log::Error("The saved game {} cannot be read", file.string());
                                            status = SavedGameStatus::InternalError;
                                        }
                                    }
                                }
                                done(status, data);
                            });
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& game, std::string description, std::string data,
                                   Callback<SavedGameStatus, const SavedGameMetadata&> done) {
    Service<StandIns>().Ask(
        "SavedGames.Commit", fmt::format("{} {} ({} bytes) {}", game.player, game.name, data.size(), description),
        // Copied, not moved: the details above may be formatted after the captures are made.
        [game = SavedGameMetadata(game), description, data, done](Outcome outcome) mutable {
            SavedGameStatus status = StatusOf(outcome);
            if (status == SavedGameStatus::Success && !game.isOpen) status = SavedGameStatus::BadInputError;
            if (status == SavedGameStatus::Success) {
                const fs::path file = FileOf(game.player, game.name);
                // The bytes go first, and the description is written only once they are on the
                // disk, so a failed write of the bytes leaves the old description in place.
                const std::error_code error = WriteFileAtomically(file, data);
                if (!error && !WriteFileAtomically(DescriptionFile(file), description)) {
                    // Changes the answer's own copy, which is why the lambda is mutable. The
                    // caller's metadata stays as it was, and the new details reach it through
                    // `done`.
                    game.description = description;
                    game.lastModified = Time::DeviceNow();
                } else {
                    Log::Error("The saved game {} cannot be written: {}", file.string(), error.message());
                    status = SavedGameStatus::InternalError;
                }
            }
            done(status, game);
        });
}

void LocalSavedGames::Delete(const SavedGameMetadata& game, Callback<SavedGameStatus> done) {
    Service<StandIns>().Ask("SavedGames.Delete", fmt::format("{} {}", game.player, game.name),
                            [game, done](Outcome outcome) {
                                SavedGameStatus status = StatusOf(outcome);
                                if (status == SavedGameStatus::Success && !game.isOpen)
                                    status = SavedGameStatus::BadInputError;
                                if (status == SavedGameStatus::Success) {
                                    const fs::path file = FileOf(game.player, game.name);
                                    std::error_code error;
                                    // Removing a file that does not exist is no error, so deleting
                                    // a game that was opened but never committed succeeds.
                                    fs::remove(file, error);
                                    fs::remove(DescriptionFile(file), error);
                                    if (error) status = SavedGameStatus::InternalError;
                                }
                                done(status);
                            });
}
