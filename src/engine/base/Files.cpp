/*
 * Reads whole files and replaces them through POSIX descriptors. A replacement is written to a
 * draft, forced to the disk and only then renamed over the target, so the steps must keep their
 * order.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// An open file. The standard streams cannot wait for the disk, nor say why they failed.
class Descriptor {
public:
    // `O_CLOEXEC` keeps the descriptor from leaking into programs that the process starts.
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

std::error_code WriteToDisk(const fs::path& file, std::string_view contents) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.IsOpen()) return LastError();
    // A write may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // with what is left.
    while (!contents.empty()) {
        const ssize_t written = write(out.number, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    return fsync(out.number) == 0 ? std::error_code{} : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.IsOpen()) return {};
    std::string contents;
    std::array<char, 16384> block;
    // Zero means the end of the file. A negative count enters the loop, where an interruption is
    // retried and other errors give nothing.
    while (const ssize_t count = read(in.number, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view contents) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The draft lies beside the target, because a rename is atomic only within one file system.
    const fs::path draft = fs::path(file) += ".tmp";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = WriteToDisk(draft, contents);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // The new name is only on the disk once its folder is.
    if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen()) fsync(entries.number);
    return {};
}
