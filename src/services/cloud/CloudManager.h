#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/hub/Singleton.h"
#include "services/backend/User.h"
#include "services/cloud/CloudSave.h"

class CloudData;
class CloudAvatarData;
class VariableBase;

/// Keeps a copy of the whole save with the cloud backend that the player signed in with, and brings it back: the game
/// scene's one `CloudManager::Instance()`. Nothing of it runs for a minor.
///
/// Uploads are allowed only once this run has seen the cloud's copy: when it was empty, when it matched the local save,
/// or when the player chose one of the two. A copy that cannot be read is reported as `DownloadFailed` and leaves the
/// local save and the permission as they were.
class CloudManager : public Singleton<CloudManager> {
public:
    /// Makes the backend of a sign-in provider; the provider id is what the preference "AuthProvider" holds.
    using BackendSource = std::function<ICloudSave*()>;

    static void Describe(Schema<CloudManager>& s);

    static inline PerApp<Event<CloudUploadStatus>> OnUploadStatusChanged;
    static inline PerApp<Event<CloudDownloadStatus>> OnDownloadStatusChanged;
    static inline PerApp<Event<>> OnDownloadCloudInfo;
    static inline PerApp<Event<>> OnCloudManagerSignIn;
    static inline PerApp<Event<::CloudData*>> OnConflictResolver;

    /// Each sign-in provider that keeps cloud copies names its backend here once, at start-up. A provider given no
    /// source is known but keeps none.
    static void RegisterBackend(std::string providerId, BackendSource source);
    /// Lists a part once, in the order of the first call, for as long as its component lives.
    static void Register(Component* component, IDataCloud* part);

    void OnShown() override;
    void OnAppPause(bool pause) override;

    void WriteData();
    /// Answers `UploadDenied` while uploads are not allowed.
    void UploadLocalSave();
    void UploadDataToCloud();
    void DownloadDataFromCloud();
    void CheckSave();
    /// Unpacks an envelope into the parts. An envelope that cannot be read whole, or that lacks a part, changes none
    /// of them and gives false.
    bool SetDownloadedDataToLocal(std::string_view text);
    /// The player's choice in a conflict: the cloud copy replaces the local save.
    void KeepCloudData();
    /// The player's choice in a conflict: the local save replaces the cloud copy.
    void KeepLocalData();
    /// Calls back one of the two, always.
    void DeleteSaves(Callback<> onDeleteSuccess = {}, Callback<> onDeleteFailed = {});
    void AfterUserRemoved();
    void SetAuthClass();

    VariableBase* SaveDate() const;
    bool CanUpload() const { return canUpload; }
    bool SaveChecked() const { return saveChecked; }
    void SetSaveChecked(bool checked) { saveChecked = checked; }
    Ref<::CloudData> CloudData() const { return cloudData; }
    Ref<::CloudAvatarData> CloudAvatarData() const { return cloudAvatarData; }
    /// Chooses the backend first; null when the stored provider keeps no cloud copy.
    ICloudSave* AuthClass();

    /// The account as the last download reported it, and in `raw` the envelope it read.
    User currentUser;
    bool areDifferentAccounts = false;

private:
    void OnDownloaded(CloudDownloadStatus status);
    void CompareDownloaded();
    static void LogSaveDateChanged();

    Ref<::CloudData> cloudData;
    Ref<::CloudAvatarData> cloudAvatarData;
    ICloudSave* authClass = nullptr;
    bool canUpload = false;
    bool saveChecked = false;

    struct Part {
        Ref<Component> component;
        IDataCloud* part;
    };
    /// The live parts.
    static std::vector<IDataCloud*> DataClouds();

    static inline PerApp<std::vector<Part>> dataClouds;
    static inline PerApp<std::map<std::string, BackendSource, std::less<>>> backends;
};
