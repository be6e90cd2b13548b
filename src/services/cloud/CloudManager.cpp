/*
 * Moves the save between the game and whichever cloud backend the player signed in with. An upload
 * gathers a block from each registered part into one envelope; a download takes the envelope apart
 * again, compares it with the local save and raises an event when the player has to choose.
 * `KeepCloudData` or `KeepLocalData` then settles that choice. `canUpload` guards the cloud copy
 * from being overwritten before then, and `saveChecked` stops a copy from being compared twice.
 */
#include "services/cloud/CloudManager.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"
#include "services/auth/CloudUtils.h"
#include "services/backend/CorbelManager.h"
#include "services/cloud/CloudAvatarData.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/LocalData.h"

namespace {

constexpr std::string_view kAuthProviderKey = "AuthProvider";
// The key under which `GraphqlServices` keeps its device id; the two must stay equal.
constexpr std::string_view kCloudDeviceIdKey = "CloudDeviceId";

void RaiseUpload(CloudUploadStatus status) {
    CloudManager::OnUploadStatusChanged->Raise(status);
}

}  // namespace

void CloudManager::Describe(Schema<CloudManager>& s) {
    s.Field("cloudData", &CloudManager::cloudData).Required();
    s.Field("cloudAvatarData", &CloudManager::cloudAvatarData).Required();
    s.Action("WriteData", &CloudManager::WriteData);
    s.Action("UploadLocalSave", &CloudManager::UploadLocalSave);
    s.Action("DownloadDataFromCloud", &CloudManager::DownloadDataFromCloud);
}

void CloudManager::RegisterBackend(std::string providerId, BackendSource source) {
    (*backends)[std::move(providerId)] = std::move(source);
}

void CloudManager::Register(Component* component, IDataCloud* part) {
    // Dead entries go first. A new part could otherwise sit at the address of a destroyed one, be
    // taken for already listed and never be added.
    std::erase_if(*dataClouds, [](const Part& listed) { return !listed.component; });
    // Parts register each time they are shown, so repeats are expected and ignored.
    if (std::ranges::find(*dataClouds, part, &Part::part) == dataClouds->end())
        dataClouds->push_back({component, part});
}

std::vector<IDataCloud*> CloudManager::DataClouds() {
    std::vector<IDataCloud*> parts;
    for (const Part& listed : *dataClouds) {
        if (listed.component) parts.push_back(listed.part);
    }
    return parts;
}

void CloudManager::OnShown() {
    if (VariableBase* saveDate = SaveDate())
        ListenUntilHidden(saveDate->ChangeVariableEvent, &CloudManager::LogSaveDateChanged);
    if (!CorbelManager::IsEnabled()) Owner().SetActive(false);
}

void CloudManager::OnAppPause(bool pause) {
    // Coming back to the app makes the next download or `CheckSave` compare again.
    if (!pause) saveChecked = false;
}

void CloudManager::LogSaveDateChanged() {
    Log::Info("*** +++ SaveDate has changed +++ ***");
}

VariableBase* CloudManager::SaveDate() const {
    return SaveManager::GetPersistentVariableBase("System", "SaveDate");
}

// An empty or unknown provider leaves `authClass` as it was, and so does an entry without a
// source.
void CloudManager::SetAuthClass() {
    const std::string provider = Prefs().GetString(kAuthProviderKey);
    const auto found = backends->find(provider);
    if (found == backends->end()) {
        if (!provider.empty()) Log::Error("{} is not a valid AuthProvider", provider);
        return;
    }
    if (found->second) authClass = found->second();
}

// Reads the preference on every use, so a change of provider takes effect with the next upload,
// download or deletion. Callers must handle null.
ICloudSave* CloudManager::AuthClass() {
    SetAuthClass();
    return authClass;
}

// Does nothing, and raises no status, when uploading is barred or there is no network;
// `UploadLocalSave` reports `UploadDenied` instead.
void CloudManager::WriteData() {
    if (canUpload && CloudUtils::InternetAvailable()) UploadLocalSave();
}

void CloudManager::UploadLocalSave() {
    if (!canUpload) return RaiseUpload(CloudUploadStatus::UploadDenied);
    UploadDataToCloud();
}

void CloudManager::UploadDataToCloud() {
    ICloudSave* backend = AuthClass();
    if (!backend) {
        Log::Error("CloudManager: no cloud backend is signed in, so nothing is uploaded");
        return RaiseUpload(CloudUploadStatus::UploadFailed);
    }
    canUpload = true;
    // Both parts must be refreshed before the loop below, because serializing only writes out what
    // their fields hold at that moment.
    cloudData->UploadLocalDataToCloud();
    cloudAvatarData->GetAvatar();
    std::vector<std::pair<std::string, std::string>> entries;
    for (IDataCloud* part : DataClouds()) entries.push_back(part->Serialize());
    backend->UploadData(CloudDictionary(entries).ToJson(), RaiseUpload);
}

void CloudManager::DownloadDataFromCloud() {
    ICloudSave* backend = AuthClass();
    if (!backend) {
        Log::Error("CloudManager: no cloud backend is signed in, so nothing is downloaded");
        return OnDownloadStatusChanged->Raise(CloudDownloadStatus::DownloadFailed);
    }
    backend->DownloadData({this, &CloudManager::OnDownloaded});
}

void CloudManager::OnDownloaded(CloudDownloadStatus status) {
    // A copy already compared in this session is not loaded again; listeners still hear of the
    // success.
    if (status == CloudDownloadStatus::DownloadSuccess && saveChecked) {
        OnDownloadStatusChanged->Raise(status);
        Log::Info("Save: Equal");
        return;
    }
    // A copy that arrived but cannot be loaded is reported as a failed download, so listeners
    // never take it for a success and no comparison follows.
    if (status == CloudDownloadStatus::DownloadSuccess && !SetDownloadedDataToLocal(currentUser.raw)) {
        status = CloudDownloadStatus::DownloadFailed;
    }
    OnDownloadStatusChanged->Raise(status);
    // With nothing in the cloud there is nothing to overwrite, so uploading is allowed.
    if (status == CloudDownloadStatus::DownloadNoData) canUpload = true;
    if (status == CloudDownloadStatus::DownloadSuccess) CompareDownloaded();
}

// Compares the text already held in `currentUser.raw`, without asking the backend for a download.
void CloudManager::CheckSave() {
    if (saveChecked) {
        Log::Info("Save: Equal");
        return;
    }
    if (SetDownloadedDataToLocal(currentUser.raw)) CompareDownloaded();
}

// Loads all parts or none. It fills only the parts' fields; the player's save is replaced later,
// in `KeepCloudData`, if at all.
bool CloudManager::SetDownloadedDataToLocal(std::string_view text) {
    const std::optional<CloudDictionary> envelope = CloudDictionary::FromJson(text);
    if (!envelope) {
        Log::Error("CloudManager: the cloud copy is no envelope of parts, and is left alone");
        return false;
    }
    const std::vector<IDataCloud*> parts = DataClouds();
    // The pointers lead into `envelope`, which must outlive this list.
    std::vector<std::pair<IDataCloud*, const std::string*>> blocks;
    for (IDataCloud* part : parts) {
        const std::string key = part->Serialize().first;
        const std::string* block = envelope->Find(key);
        if (!block) {
            Log::Error("CloudManager: the cloud copy lacks its {}, and is left alone", key);
            return false;
        }
        blocks.emplace_back(part, block);
    }
    // A part that cannot read its block must not leave the others holding half of a copy.
    std::vector<std::string> before;
    before.reserve(parts.size());
    // The parts' present state, as text, to put back on failure. If the first part loads and the
    // second refuses its block, the loop below restores both.
    for (IDataCloud* part : parts) before.push_back(part->Serialize().second);
    for (const auto& [part, block] : blocks) {
        if (part->Deserialize(*block)) continue;
        Log::Error("CloudManager: the cloud copy's {} cannot be read, and is left alone", part->Serialize().first);
        for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->Deserialize(before[i]);
        return false;
    }
    // This check needs the loaded fields, so it can only come after every part has read its block.
    if (const std::string why = cloudData->Unreadable(); !why.empty()) {
        Log::Error("CloudManager: the cloud copy is left alone: {}", why);
        for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->Deserialize(before[i]);
        return false;
    }
    return true;
}

void CloudManager::CompareDownloaded() {
    const std::string stamped = SaveManager::GetPersistentVariable<std::string>("System", "CloudID", std::string());
    // An empty user id says nothing about the account, so it does not count as a difference. The
    // flag set here is cleared by `CloudData::OnSignOut`.
    if (stamped != currentUser.uid && !currentUser.uid.empty()) {
        areDifferentAccounts = true;
        OnDownloadCloudInfo->Raise();
    }
    if (cloudData->CompareSaves() == CloudData::Comparison::User) {
        Log::Error("CloudManager, Data does not match. Show Popup ERROR of SYNC");
        // Bars uploads while the player decides, so that a timed or manual write cannot replace
        // the cloud copy in the meantime.
        canUpload = false;
        OnConflictResolver->Raise(cloudData.Get());
    } else {
        canUpload = true;
    }
    // Set on a conflict as well, so a repeated download does not raise the same question again
    // before the app is next resumed.
    saveChecked = true;
    OnCloudManagerSignIn->Raise();
}

void CloudManager::KeepCloudData() {
    std::vector<VariableBase>& variables = SaveManager::SaveScritableFile().Variables;
    // Copied before the restore, since the old values cannot be read afterwards. They are matched
    // by index, so the restore must keep the number and order of the variables.
    std::vector<std::string> before;
    before.reserve(variables.size());
    for (const VariableBase& variable : variables) before.push_back(variable.Value());
    if (!SaveManager::RestoreBackup(cloudData->saveManagerData)) {
        Log::Error("CloudManager: the cloud copy could not replace the local save");
        // Leaves `canUpload` as it was, so uploads stay barred after a conflict when the restore
        // fails.
        return;
    }
    // Whatever shows a saved value, such as the coins on the HUD, hears of the restored one as of any other write.
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].Value() != before[i]) variables[i].ChangeVariableEvent.Raise();
    }
    canUpload = true;
    LocalData::Instance()->ReloadData();
    cloudAvatarData->GetAvatar();
}

void CloudManager::KeepLocalData() {
    // Must come first, or `UploadLocalSave` would answer with `UploadDenied`. The upload then
    // stamps the local save anew and replaces the copy held in `cloudData`.
    canUpload = true;
    UploadLocalSave();
}

// Without a backend the failure callback runs at once, before this returns; otherwise both
// callbacks are handed to the backend.
void CloudManager::DeleteSaves(Callback<> onDeleteSuccess, Callback<> onDeleteFailed) {
    ICloudSave* backend = AuthClass();
    if (!backend) {
        Log::Error("AuthClass is null, cannot delete saves");
        return onDeleteFailed();
    }
    backend->DeleteData(std::move(onDeleteSuccess), std::move(onDeleteFailed));
}

void CloudManager::AfterUserRemoved() {
    // Without the stored id, the next request that needs one makes a new id, so a later account
    // does not share the removed one's.
    Prefs().DeleteKey(kCloudDeviceIdKey);
    Log::Info("{} - User deleted successfully", Owner().Name());
    // Stops `WriteData` and `UploadLocalSave` from sending the save up again after the removal.
    canUpload = false;
}
