/*
 * Works out where the game's data and assets lie, and guards the data folder with a lock on the
 * folder itself. The lock lasts as long as the descriptor stays open, so a FolderLock has to live
 * for as long as the folder is in use.
 */
#include "device/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace fs = std::filesystem;

namespace {

fs::path PathInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path DefaultDataFolder() {
    const fs::path dataHome = PathInEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over just like an unset one, which arrives here as an
    // empty path.
    return (dataHome.is_absolute() ? dataHome : PathInEnvironment("HOME") / ".local/share") / "kelpnook";
}

fs::path ExecutableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    // SDL's path ends in a separator, and parent_path would only strip that at the first step up.
    // The canonical path has none, and its symbolic links are resolved.
    return fs::canonical(folder ? folder.get() : ".");
}

fs::path FindAssetsFolder() {
    const fs::path start = ExecutableFolder();
    // A build finds the source tree's assets above itself; an installed game finds its share folder beside bin/.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        // From /opt/game/bin this tries both places there, then both in /opt/game, where
        // share/kelpnook/assets would be found. The root itself is not searched.
        for (const fs::path& assets : {folder / "assets", folder / "share/kelpnook/assets"}) {
            if (fs::is_directory(assets)) return assets;
        }
    }
    throw std::runtime_error(fmt::format("There is no assets folder in or above {}.", start.string()));
}

std::string CannotSaveMessage(const fs::path& folder, std::error_code error) {
    return fmt::format("Cannot save the game in {}: {}.", folder.string(), error.message());
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder can only be opened for reading, so access checks separately that it can be written.
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, and the lock
    // with it.
    if (!error && access(folder.c_str(), W_OK) == 0) descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // The descriptor is still -1 if access failed, so errno comes from whichever of the two calls
    // went wrong.
    if (!error && descriptor < 0) error = {errno, std::generic_category()};
    if (error) throw std::runtime_error(CannotSaveMessage(folder, error));

    // Any other failure means a file system without locks, which is no reason to keep the player out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor must be closed
        // here.
        close(descriptor);
        throw std::runtime_error(fmt::format("Kelpnook is already running with the data in {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
