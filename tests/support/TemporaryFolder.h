#pragma once

#include <filesystem>
#include <string_view>

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file in it, with any folders that it needs, and gives its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path path;
};
