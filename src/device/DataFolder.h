#pragma once

#include <filesystem>
#include <string>
#include <system_error>

/// Where the game keeps its files on this device: `Service<DataFolder>().path`.
struct DataFolder {
    std::filesystem::path path;
};

/// `$XDG_DATA_HOME/kelpnook`, or else `~/.local/share/kelpnook`.
std::filesystem::path DefaultDataFolder();

/// The `assets` folder beside the executable or in the nearest folder above it. Throws when there is none.
std::filesystem::path FindAssetsFolder();
std::filesystem::path ExecutableFolder();

std::string CannotSaveMessage(const std::filesystem::path& folder, std::error_code error);

/// Holds a data folder against other instances of the game. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `std::runtime_error` when it is held already or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};
