/*
 * Fills a list of extra values from the save and turns it into JSON and back for the cloud
 * envelope. Being shown registers the part with `CloudManager`, which then serializes it for an
 * upload and deserializes it after a download.
 */
#include "services/cloud/CloudAvatarData.h"

#include "services/cloud/CloudManager.h"
#include "services/cloud/LocalData.h"

void CloudAvatarData::Describe(Schema<CloudAvatarData>& s) {
    s.Field("avatarDatas", &CloudAvatarData::avatarDatas);
}

void CloudAvatarData::OnShown() {
    Initialize();
    GetAvatar();
}

void CloudAvatarData::GetAvatar() {
    for (CloudAvatarItemData& item : avatarDatas) item.value = SavedValueText(item.itemGUID);
}

void CloudAvatarData::Initialize() {
    CloudManager::Register(this, this);
}

std::string CloudAvatarData::ToJson() const {
    Json items = Json::Array{};
    for (const CloudAvatarItemData& item : avatarDatas) items.Append(item.ToJson());
    return Json::Object({{"avatarDatas", std::move(items)}}).Dump();
}

bool CloudAvatarData::Deserialize(std::string_view json) {
    const Json parsed = Json::ParseOrNull(json);
    if (!parsed.IsObject()) return false;
    const Json* list = parsed.Find("avatarDatas");
    // A missing list is accepted and changes nothing.
    if (!list) return true;
    if (!list->IsArray()) return false;
    // Built aside, so one bad entry refuses the whole text and leaves `avatarDatas` as it was.
    std::vector<CloudAvatarItemData> items;
    for (const Json& entry : list->Items()) {
        std::optional<CloudAvatarItemData> item = CloudAvatarItemData::FromJson(entry);
        if (!item) return false;
        items.push_back(std::move(*item));
    }
    avatarDatas = std::move(items);
    return true;
}
