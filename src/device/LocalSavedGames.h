#pragma once

#include <filesystem>

#include "device/SavedGames.h"

/// The stand-in keeps each saved game as a file under the folder that the setting `savedGamesFolder` names, one
/// subfolder per player; with none set, under "saved-games" in the data folder. Two data folders whose settings name
/// one folder are two devices of the same players.
///
/// The calls are "SavedGames.Open", ".Read", ".Commit" and ".Delete"; one told to fail answers `InternalError`, one
/// cancelled `TimedOut`. A file that cannot be read or written answers `InternalError`.
class LocalSavedGames final : public SavedGames {
public:
    void Open(std::string_view player, std::string_view name, SavedGameSource source,
              SavedGameConflictResolution resolution,
              Callback<SavedGameStatus, const SavedGameMetadata&> done) override;
    void ReadBinaryData(const SavedGameMetadata& game, Callback<SavedGameStatus, const std::string&> done) override;
    void CommitUpdate(const SavedGameMetadata& game, std::string description, std::string data,
                      Callback<SavedGameStatus, const SavedGameMetadata&> done) override;
    void Delete(const SavedGameMetadata& game, Callback<SavedGameStatus> done) override;

    /// The file of a saved game. Player and name may hold any characters: each becomes one plain file name.
    static std::filesystem::path FileOf(std::string_view player, std::string_view name);
};
