#pragma once

#include <filesystem>
#include <string>

/// Finds the framework's folders in an authoring project, whose root is the working folder unless another is given.
namespace Quorl_FrameworkEditorPaths {

inline constexpr char SystemSlash = std::filesystem::path::preferred_separator;

/// The first folder under "Assets" whose path holds `partialPath`, or the empty text. Paths with a "." are skipped.
std::string GetDirectoryWithPartialPath(std::string_view partialPath, const std::filesystem::path& project = ".");
std::string EditorResourcesDirectoryPath(const std::filesystem::path& project = ".");
std::string ScriptsDirectoryPath(const std::filesystem::path& project = ".");

}  // namespace Quorl_FrameworkEditorPaths
