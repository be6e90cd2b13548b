#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/CloudSave.h"

/// The cloud part that carries the save itself: the stored save text, when and by whom it was uploaded, the series it
/// belongs to, and its summary items. It holds only what this run's last upload or download put there.
class CloudData : public Component, public IDataCloud {
public:
    enum class Comparison : std::int32_t { Nothing, Local, Cloud, User, CloudId };

    static void Describe(Schema<CloudData>& s);

    void OnCreate() override;
    void OnShown() override;

    /// Stamps the save for an upload and gives its stored text, which then holds the stamps and every write so far.
    std::string UploadLocalDataToCloud();
    /// `Local` when the two saves were uploaded at the same moment or show the same summary, `User` when the player
    /// must choose.
    Comparison CompareSaves() const;
    /// Why a downloaded copy cannot stand in for the local save, or empty when it can.
    std::string Unreadable() const;

    void Initialize() override;
    std::pair<std::string, std::string> Serialize() override { return {"CloudData", ToJson()}; }
    bool Deserialize(std::string_view json) override;
    std::string ToJson() const;

    /// Forgets the copy, as after signing out.
    void OnSignOut();
    /// Erases every preference and starts the save afresh.
    void ResetData();
    void OnUploadSucess(CloudDownloadStatus status);
    void OnDownloadCloudInfo();

    std::string ToString() const;
    void NewToString() const;

    std::string saveManagerData;
    /// Ticks of the upload, in decimal.
    std::string date;
    std::string saveGUID;
    std::string cloudID;
    std::vector<CloudItemsData> cloudDatas;
};
