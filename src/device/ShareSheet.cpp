#include "device/ShareSheet.h"

#include <filesystem>
#include <memory>

#include "device/DataFolder.h"
#include "device/NativeDialogs.h"
#include "device/StandIns.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"
#include "engine/text/localization/Localization.h"

namespace {

const ContentName kKept{"string", "Share_Kept"};

/// Only the last component of the name counts, so that a file never lands outside the folder.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& fileName) {
    std::filesystem::path name = std::filesystem::path(fileName).filename();
    // A name such as "pictures/" has no last component, and "." or ".." would name a folder, so
    // these get a fixed name.
    if (name.empty() || name == "." || name == "..") name = "Image.png";
    const std::string stem = name.stem().string();
    const std::string extension = name.extension().string();
    std::filesystem::path path = folder / name;
    // Numbering starts at 2, as the plain name counts as the first: "cat.png", then "cat (2).png",
    // then "cat (3).png".
    for (int number = 2; std::filesystem::exists(path); ++number) {
        path = folder / fmt::format("{} ({}){}", stem, number, extension);
    }
    return path;
}

/// The path of the kept file; empty when it cannot be written.
std::filesystem::path Keep(const ShareContent& content) {
    const std::filesystem::path folder = Service<DataFolder>().path / LocalShareSheet::kFolder;
    std::error_code error;
    // A folder that already exists is no error, so this runs on every share.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("The shared picture has no folder: {}", error.message());
        return {};
    }
    std::filesystem::path path = FreeName(folder, content.fileName);
    if (const std::error_code failure = WriteFileAtomically(path, content.file)) {
        Log::Error("The shared picture cannot be kept: {}", failure.message());
        return {};
    }
    return path;
}

}  // namespace

void LocalShareSheet::Share(ShareContent content, Callback<ShareResult> onResult) {
    // One shared copy serves both the text passed to `Ask` and the answer that runs later, without
    // copying the file's bytes again.
    const auto shared = std::make_shared<ShareContent>(std::move(content));
    Service<StandIns>().Ask("ShareSheet.Share", shared->text, [shared, onResult](Outcome outcome) {
        // The result for every outcome but success. It also stands as `Failed` when the file
        // cannot be kept.
        ShareResult result = outcome == Outcome::Cancel ? ShareResult::Cancelled : ShareResult::Failed;
        if (outcome == Outcome::Succeed) {
            const std::filesystem::path kept = shared->file.empty() ? std::filesystem::path() : Keep(*shared);
            if (!kept.empty()) {
                Log::Info("The shared picture is kept at {}", kept.string());
                Service<NativeDialogs>().ShowToast(Localized(kKept, kept.string()), ToastLength::Long);
                result = ShareResult::Shared;
            } else if (shared->file.empty()) {
                // With no file attached there is nothing to write, so the share succeeds without a
                // toast.
                result = ShareResult::Shared;
            }
        }
        if (onResult) onResult(result);
    });
}
