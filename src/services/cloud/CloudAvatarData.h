#pragma once

#include <vector>

#include "core/hub/Singleton.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/CloudSave.h"

/// The cloud part that carries a few more saved values beside the save, read afresh before each upload.
class CloudAvatarData : public Singleton<CloudAvatarData>, public IDataCloud {
public:
    static void Describe(Schema<CloudAvatarData>& s);

    void OnShown() override;
    void OnHidden() override { GetAvatar(); }

    /// Reads each item's value from the save.
    void GetAvatar();
    void ClearData() { avatarDatas.clear(); }

    void Initialize() override;
    std::pair<std::string, std::string> Serialize() override { return {"CloudAvatarData", ToJson()}; }
    bool Deserialize(std::string_view json) override;
    std::string ToJson() const;

    /// Set up in the scene: which variables.
    std::vector<CloudAvatarItemData> avatarDatas;
};
