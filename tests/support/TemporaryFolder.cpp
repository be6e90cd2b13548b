/*
 * Makes a uniquely named folder below the system's temporary one, and removes it with all its
 * contents on destruction.
 */
#include "support/TemporaryFolder.h"

#include "engine/base/Files.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kelpnook-XXXXXX";
    // `mkdtemp` replaces the X's inside `name` itself, so `path` can only be set afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view contents) const {
    if (const std::error_code error = WriteFileAtomically(path / name, contents)) throw std::system_error(error, name);
    return path / name;
}
