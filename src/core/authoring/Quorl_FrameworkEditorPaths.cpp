/*
 * Searches a project's folders on disk for the framework's own. The two named lookups pass a
 * partial path to GetDirectoryWithPartialPath, which lists one folder at a time through Subfolders
 * and keeps paths relative to the project.
 */
#include "core/authoring/Quorl_FrameworkEditorPaths.h"

#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace fs = std::filesystem;

namespace Quorl_FrameworkEditorPaths {
namespace {

// The set sorts the paths, so the search order doesn't hang on the disk's. A failed listing is
// logged and the search goes on with what was found.
std::set<std::string> Subfolders(const fs::path& project, const fs::path& folder) {
    std::set<std::string> found;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(project / folder)) {
            if (entry.is_directory()) found.insert((folder / entry.path().filename()).string());
        }
    } catch (const fs::filesystem_error&) {
        Log::Error("Directory {} couldn't be read from.", folder.string());
    }
    return found;
}

}  // namespace

// Tests all children of a folder before going deeper, then takes the last one added: after
// "Assets/A" and "Assets/B", B's children come before A's.
std::string GetDirectoryWithPartialPath(std::string_view partialPath, const fs::path& project) {
    std::vector<std::string> pending{"Assets"};
    while (!pending.empty()) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        for (const std::string& path : Subfolders(project, folder)) {
            // Skipping a path also leaves out everything below it.
            if (Strings::Contains(path, ".")) continue;
            if (Strings::Contains(path, partialPath)) return path;
            pending.push_back(path);
        }
    }
    return {};
}

std::string EditorResourcesDirectoryPath(const fs::path& project) {
    // The separator must be the platform's, as in the paths from Subfolders, or nothing would
    // match.
    return GetDirectoryWithPartialPath(fmt::format("Quorl Framework{}EditorResources", SystemSlash), project);
}

std::string ScriptsDirectoryPath(const fs::path& project) {
    return GetDirectoryWithPartialPath(fmt::format("Quorl Framework{}Scripts", SystemSlash), project);
}

}  // namespace Quorl_FrameworkEditorPaths
