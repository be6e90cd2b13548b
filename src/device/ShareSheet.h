#pragma once

#include <string>

#include "engine/object/Callback.h"

/// How the player left the share sheet.
enum class ShareResult { Shared, Cancelled, Failed };

/// What the system's share sheet is given.
struct ShareContent {
    std::string title;
    std::string text;
    /// The bytes of the attached file, and its name.
    std::string file;
    std::string fileName;
    std::string link;
};

/// The system's share sheet: `Service<ShareSheet>()`. It always calls back, on a later frame.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(ShareContent content, Callback<ShareResult> onResult) = 0;
};

/// Logs "ShareSheet.Share" with the text. Instead of sharing, it keeps the attached file in the folder "Shared" of the
/// data folder, under its own name or, when that is taken, a numbered one, and says where with a toast.
class LocalShareSheet final : public ShareSheet {
public:
    static constexpr std::string_view kFolder = "Shared";

    void Share(ShareContent content, Callback<ShareResult> onResult) override;
};
