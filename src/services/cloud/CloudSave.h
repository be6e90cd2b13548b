#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object/Callback.h"

enum class CloudUploadStatus : std::int32_t { UploadSuccess, UploadFailed, UploadDenied, UploadUserNotAuthenticated };

enum class CloudDownloadStatus : std::int32_t {
    DownloadSuccess,
    DownloadFailed,
    DownloadNoData,
    DownloadUserNotAuthenticated
};

/// A cloud backend: where the envelope of the save is kept. Each operation calls back exactly once, on the main thread,
/// also when it cannot start.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    virtual void UploadData(std::string envelope, Callback<CloudUploadStatus> done) = 0;
    /// Replaces `CloudManager::currentUser` (the account and, in `raw`, the stored envelope) before it calls back
    /// `DownloadSuccess` or `DownloadNoData`.
    virtual void DownloadData(Callback<CloudDownloadStatus> done) = 0;
    virtual void DeleteData(Callback<> onDeleteSuccess, Callback<> onDeleteFailed) = 0;
};

/// A part of the save that travels in the envelope as one named JSON block.
class IDataCloud {
public:
    virtual ~IDataCloud() = default;

    /// Puts the part on the manager's list, once.
    virtual void Initialize() = 0;
    /// The part's class name, and its JSON.
    virtual std::pair<std::string, std::string> Serialize() = 0;
    /// Overwrites the fields that the JSON holds. A text that is not this part's JSON changes nothing and gives false.
    virtual bool Deserialize(std::string_view json) = 0;
};
