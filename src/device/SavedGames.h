#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"

enum class SavedGameStatus { Success, NotAuthorized, TimedOut, InternalError, BadInputError };

/// Where an open looks for the saved game.
enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };

/// Which version an open keeps when the service holds two.
enum class SavedGameConflictResolution { UseLongestPlaytime, UseMostRecentlySaved };

/// A saved game as the service describes it. Only an open one can be read or written.
struct SavedGameMetadata {
    std::string player;
    std::string name;
    std::string description;
    DateTime lastModified;
    bool isOpen = false;
};

/// The games service's saved games: `Service<SavedGames>()`. Each player of the service has named saved games of plain
/// bytes; opening one that does not exist makes it, empty. Every call answers on the main thread, once.
class SavedGames {
public:
    virtual ~SavedGames() = default;

    virtual void Open(std::string_view player, std::string_view name, SavedGameSource source,
                      SavedGameConflictResolution resolution,
                      Callback<SavedGameStatus, const SavedGameMetadata&> done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, Callback<SavedGameStatus, const std::string&> done) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, std::string description, std::string data,
                              Callback<SavedGameStatus, const SavedGameMetadata&> done) = 0;
    virtual void Delete(const SavedGameMetadata& game, Callback<SavedGameStatus> done) = 0;
};
