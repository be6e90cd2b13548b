/*
 * Holds one copy of the save with its stamps and summary, filled either from the local save for an
 * upload or from JSON after a download. `CloudManager` drives it: before an upload it calls
 * `UploadLocalDataToCloud` and then serializes, and after a download it deserializes, asks
 * `Unreadable`, and then `CompareSaves`. Loading a copy changes only the fields here, not the
 * local save.
 */
#include "services/cloud/CloudData.h"

#include <charconv>
#include <ranges>

#include <fmt/format.h>

#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/PersistentVariable.h"
#include "save/SaveManager.h"
#include "save/UserValues.h"
#include "services/cloud/CloudAvatarData.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/LocalData.h"

namespace {

const PersistentVariable<std::string> kCloudId{"System:CloudID"};
const PersistentVariable<DateTime> kSaveDate{"System:SaveDate"};
const PersistentVariable<std::string> kHash{"System:Hash"};

/// Ticks are written as plain decimal digits, with no sign.
std::optional<std::int64_t> ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The parse stops at the first character that is no digit, so "123abc" would give 123 without
    // the check that the whole text was used. Empty and overflowing texts are refused too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0) return std::nullopt;
    return ticks;
}

// Reads both summaries afresh from the local save. `cloudDatas` is not touched, so it can still be
// compared with the result.
void RefreshSummaries() {
    LocalData::Instance()->ReloadData();
    CloudAvatarData::Instance()->GetAvatar();
}

}  // namespace

void CloudData::Describe(Schema<CloudData>& s) {
    s.Action("OnSignOut", &CloudData::OnSignOut);
    s.Action("ResetData", &CloudData::ResetData);
}

void CloudData::OnCreate() {
    ListenWhileShown(*CloudManager::OnDownloadStatusChanged, &CloudData::OnUploadSucess);
    ListenWhileShown(*CloudManager::OnDownloadCloudInfo, &CloudData::OnDownloadCloudInfo);
}

void CloudData::OnShown() {
    Initialize();
}

void CloudData::Initialize() {
    CloudManager::Register(this, this);
}

std::string CloudData::UploadLocalDataToCloud() {
    const Ref<LocalData> local = LocalData::Instance();
    local->ReloadData();
    cloudDatas = local->localDatas;
    // A GUID that is already here, from a download or an earlier upload, is kept, so the new
    // upload stays in the same series.
    if (saveGUID.empty()) saveGUID = Guid::Generate(Chance()).ToString();
    if (cloudID.empty()) {
        cloudID = CloudManager::Instance()->currentUser.uid;
        kCloudId.SetValue(cloudID);
    }
    // One moment goes into both the copy's date and the save's own stamp. `CompareSaves` relies on
    // this: equal ticks mean that both come from the same upload.
    const DateTime now = NTimeManager::CurrentTime();
    date = std::to_string(now.Ticks());
    kSaveDate.SetValue(now);
    kHash.SetValue(saveGUID);
    // The backup writes out what is still waiting for the save's timer, so these stamps travel with it.
    saveManagerData = SaveManager::MakeBackup();
    return saveManagerData;
}

CloudData::Comparison CloudData::CompareSaves() const {
    RefreshSummaries();
    const std::vector<CloudItemsData>& local = LocalData::Instance()->localDatas;
    // Compared by position and by value alone. With three local items and two in the copy, the
    // third has no partner and the summaries differ; extra items in the copy are ignored.
    const bool itemsEqual = std::ranges::all_of(std::views::iota(std::size_t{0}, local.size()), [&](std::size_t i) {
        return i < cloudDatas.size() && cloudDatas[i].value == local[i].value;
    });
    // An empty date counts as zero ticks without a warning.
    const std::string cloudDate = date.empty() ? "0" : date;
    const std::optional<std::int64_t> parsed = ParseTicks(cloudDate);
    if (!parsed) Log::Warning("Error parsing date: ({})", date);
    const std::int64_t cloudTicks = parsed.value_or(0);
    const std::int64_t localTicks =
        SaveManager::GetPersistentVariable<DateTime>("System", "SaveDate", DateTime::FromTicks(cloudTicks)).Ticks();
    if (cloudTicks == localTicks) return Comparison::Local;
    // With ticks 500 in the copy and 400 in the save, equal summaries still give `Local`; a single
    // differing value gives `User`.
    return itemsEqual ? Comparison::Local : Comparison::User;
}

// Works on the fields, so the copy must have been deserialized first. An empty date passes, since
// `CompareSaves` reads it as zero.
std::string CloudData::Unreadable() const {
    if (!date.empty() && !ParseTicks(date)) return fmt::format("its date \"{}\" is no count of ticks", date);
    // `Deserialize` accepts a text without the list, so a short one is caught here. Two items for
    // a game with three are refused, while four would pass.
    if (const std::size_t wanted = LocalData::Instance()->localDatas.size(); cloudDatas.size() < wanted)
        return fmt::format("it has {} summary items for the {} of this game", cloudDatas.size(), wanted);
    if (saveManagerData.empty()) return "it holds no save";
    if (const std::string damage = UserValues::FromText(saveManagerData).damage; !damage.empty())
        return fmt::format("its save is damaged ({})", damage);
    return {};
}

// The member names must stay the same as those `Deserialize` looks for, because it skips a missing
// member without failing.
std::string CloudData::ToJson() const {
    Json items = Json::Array{};
    for (const CloudItemsData& item : cloudDatas) items.Append(item.ToJson());
    return Json::Object({{"saveManagerData", saveManagerData},
                         {"date", date},
                         {"saveGUID", saveGUID},
                         {"cloudID", cloudID},
                         {"cloudDatas", std::move(items)}})
        .Dump();
}

bool CloudData::Deserialize(std::string_view json) {
    const Json parsed = Json::ParseOrNull(json);
    if (!parsed.IsObject()) return false;
    // Each text waits here beside the field it is meant for. Nothing is written until every member
    // has been checked, so a refused text leaves the object unchanged.
    std::vector<std::pair<std::string*, std::string>> texts;
    for (auto [name, field] : {std::pair{"saveManagerData", &saveManagerData}, std::pair{"date", &date},
                               std::pair{"saveGUID", &saveGUID}, std::pair{"cloudID", &cloudID}}) {
        const Json* member = parsed.Find(name);
        if (!member) continue;
        if (!member->IsString()) return false;
        texts.emplace_back(field, member->AsString());
    }
    // Empty when the text has no list, which keeps the present items; a list with no entries
    // replaces them with none.
    std::optional<std::vector<CloudItemsData>> items;
    if (const Json* list = parsed.Find("cloudDatas")) {
        if (!list->IsArray()) return false;
        items.emplace();
        for (const Json& entry : list->Items()) {
            std::optional<CloudItemsData> item = CloudItemsData::FromJson(entry);
            if (!item) return false;
            items->push_back(std::move(*item));
        }
    }
    for (auto& [field, text] : texts) *field = std::move(text);
    if (items) cloudDatas = std::move(*items);
    return true;
}

// With the GUID and account id cleared, the next upload makes a new GUID and takes the id of the
// current user. The local save stays.
void CloudData::OnSignOut() {
    saveManagerData.clear();
    date.clear();
    cloudID.clear();
    saveGUID.clear();
    cloudDatas.clear();
    CloudManager::Instance()->areDifferentAccounts = false;
    RefreshSummaries();
}

// The summaries are read last, so they show the restarted save. The copy held in this object is
// not cleared.
void CloudData::ResetData() {
    Prefs().DeleteAll();
    SaveManager::RestartCollection();
    RefreshSummaries();
}

// By this time `CloudManager` has already loaded the downloaded copy into its parts.
void CloudData::OnUploadSucess(CloudDownloadStatus status) {
    if (status == CloudDownloadStatus::DownloadSuccess) RefreshSummaries();
}

// Raised when the account id stamped in the save differs from the signed-in one; a save never
// uploaded has no such id.
void CloudData::OnDownloadCloudInfo() {
    Log::Info("CloudData: this save was last uploaded by another account, or never");
}

std::string CloudData::ToString() const {
    return fmt::format("date: {}, saveGUID: {}, cloudID: {}", date, saveGUID, cloudID);
}

void CloudData::NewToString() const {
    for (std::size_t i = 0; i < cloudDatas.size(); ++i) {
        const CloudItemsData& item = cloudDatas[i];
        Log::Error("cloudData {}: itemGUID: {}, value: {}, lingovaID: {}", i, item.itemGUID, item.value,
                   item.lingovaID);
    }
    Log::Error("{}", ToString());
}
