#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file so that, whenever the process or the power is cut, it holds either the old or the new contents in
/// full. Makes missing folders. Returns what went wrong, if anything; the old file is then untouched.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);
