// The cheats manager's exchange of snapshots and input macros with the cheats server, and the records of a save
// comparison.

#include "cheats/snapshots/SnapShotDB.h"
#include "cheats/snapshots/SnapshotRecords.h"
#include "core/utils/GameVersion.h"
#include "device/DeviceFacts.h"
#include "device/NativeDialogs.h"
#include "device/Settings.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/object/Codec.h"
#include "save/VariableBase.h"
#include "services/http/HttpRequestCore.h"

namespace {

const std::string& DeviceId() {
    return Service<DeviceFacts>().uniqueIdentifier;
}

const std::string& BundleName() {
    return Service<Settings>().Text("bundleName");
}

// Yields null when no domain is set, so callers test one pointer to learn whether there is a
// server. Each of them makes that test before it builds an address from Domain().
Ref<HttpRequestCore> Http() {
    return CheatsManager::Domain().empty() ? Ref<HttpRequestCore>() : HttpRequestCore::Instance();
}

/// The reply as that record; nothing, after a line with the reply's text, when it is no such object.
template <class T>
std::optional<T> ReadRecord(const WebRequest& request, std::string_view what) {
    // A failed request is logged with its error and body and is not parsed, so the text of an
    // error reply is not mistaken for a record.
    if (!request.Succeeded()) {
        Log::Error("The {} failed: {} {}", what, request.error, request.body);
        return std::nullopt;
    }
    const Json json = Json::ParseOrNull(request.body);
    try {
        // A reply that is an array or a bare number skips the conversion and ends at the last log
        // line. An object whose conversion throws JsonError ends in the catch, which logs the
        // reason too. Callers get nothing in both cases, already logged.
        if (json.IsObject()) return FromJson<T>(json);
    } catch (const JsonError& error) {
        Log::Error("The {} reply cannot be read ({}): {}", what, error.what(), request.body);
        return std::nullopt;
    }
    Log::Error("The {} reply cannot be read: {}", what, request.body);
    return std::nullopt;
}

}  // namespace

// Records

void CheatsManager::Snapshot::Describe(Schema<Snapshot>& s) {
    // The quoted keys are the names under which the server's reply carries the values. A member
    // can be renamed freely, but a changed key no longer matches the reply.
    s.Field("idSnapshot", &Snapshot::idSnapshot);
    s.Field("name", &Snapshot::name);
    s.Field("description", &Snapshot::description);
    s.Field("device", &Snapshot::device);
    s.Field("version", &Snapshot::version);
    s.Field("creationTime", &Snapshot::creationTime);
    s.Field("json", &Snapshot::json);
}

void CheatsManager::SnapshotData::Describe(Schema<SnapshotData>& s) {
    s.Field("success", &SnapshotData::success);
    s.Field("code", &SnapshotData::code);
    s.Field("message", &SnapshotData::message);
    s.Field("insertId", &SnapshotData::insertId);
    s.Field("bundle", &SnapshotData::bundle);
}

void CheatsManager::Macro::Describe(Schema<Macro>& s) {
    s.Field("idMacro", &Macro::idMacro);
    s.Field("name", &Macro::name);
    s.Field("description", &Macro::description);
    s.Field("device", &Macro::device);
    s.Field("version", &Macro::version);
    s.Field("creationTime", &Macro::creationTime);
    s.Field("macro", &Macro::macro);
}

std::string CheatsManager::Macro::ToString() const {
    return "IDMacro: " + std::to_string(idMacro) + "Name: " + name + "Description: " + description +
           "device: CheatsManager::Device" + "version: " + version + "creationTime: " + creationTime +
           "macro: " + macro;
}

void CheatsManager::MacroData::Describe(Schema<MacroData>& s) {
    s.Field("success", &MacroData::success);
    s.Field("code", &MacroData::code);
    // Here the message is the macro itself, which OnDownloadMacroSuccess passes on to its
    // callback. In SnapshotData the key of the same name holds something logged as the reason for
    // a refusal, and the content comes under "bundle".
    s.Field("message", &MacroData::message);
    s.Field("insertId", &MacroData::insertId);
}

void varList::Describe(Schema<varList>& s) {
    s.Field("idVar", &varList::idVar);
    s.Field("name", &varList::name);
    s.Field("val1", &varList::val1);
    s.Field("val2", &varList::val2);
    s.Field("overValue", &varList::overValue);
    s.Field("included", &varList::included);
}

// The strings are taken by value and moved in. In each initialiser the outer name is the member
// and the inner one the parameter, so val1(std::move(val1)) fills the member from the argument.
varList::varList(const VariableBase& variable, std::string val1, std::string val2, std::optional<std::string> overValue,
                 bool included)
    : idVar(variable.IdVariable().ToString()),
      name(variable.NameVariable()),
      val1(std::move(val1)),
      val2(std::move(val2)),
      overValue(std::move(overValue)),
      included(included) {}

void snapComparison::Describe(Schema<snapComparison>& s) {
    s.Field("collection", &snapComparison::collection);
    s.Field("variables", &snapComparison::variables);
}

// Computed from the variables on each call, not stored. One included variable is enough: false,
// true, false gives true. A group with no variables gives false.
bool snapComparison::GroupIncluded() const {
    return std::ranges::any_of(variables, &varList::included);
}

// Overwrites the choice of each variable, so a mixed group cannot be brought back by setting it
// again. On a group with no variables it changes nothing, and the getter still gives false after a
// call with true.
void snapComparison::GroupIncluded(bool included) {
    for (varList& variable : variables) variable.included = included;
}

std::string ComparisonText(const std::vector<snapComparison>& groups) {
    // Started as an array, so that no groups at all still give an empty list and not a null.
    Json list = Json::Array{};
    for (const snapComparison& group : groups) {
        Json written = ToJson(group);
        // Describe does not list this value, since it is derived from the variables, so it has to
        // be added by hand after the group is written.
        written.Set("GroupIncluded", group.GroupIncluded());
        list.Append(std::move(written));
    }
    return list.Dump();
}

// Snapshots

void CheatsManager::UploadSnapshot(const SnapShot* record, const std::optional<std::string>& json) {
    const Ref<HttpRequestCore> http = Http();
    // The test for a missing record must come first, because the last test reads through the
    // pointer. An idServer of -1 marks a snapshot that is not on the server yet. The message below
    // repeats the tests in the same order and so names the first that failed.
    if (!record || !http || record->idServer != -1) {
        Log::Error("The snapshot was not uploaded: {}", !record ? "there is none"
                                                        : !http ? "there is no server"
                                                                : "it is on the server already");
        return OnUploadSetFail->Raise();
    }
    // A given text replaces the record's own, while the name, description and time still come from
    // the record. An empty text counts as given: it does not fall back to the record, but ends in
    // the failure below.
    const std::optional<std::string> text = json ? json : record->GetJSON();
    if (!text || text->empty()) {
        Log::Error("The snapshot {} has no file to upload", record->file);
        return OnUploadSetFail->Raise();
    }
    // A multipart form, since a whole save is far larger than servers take as a plain form.
    http->HTTPPOST(Domain() + "/game/snapshots",
                   MultipartForm({{"json", *text},
                                  {"name", record->name},
                                  {"description", record->description},
                                  {"deviceUniqueIdentifier", DeviceId()},
                                  {"version", GameVersion()},
                                  {"bundleName", BundleName()},
                                  {"creationTime", record->Timestamp().ToString()}}),
                   &CheatsManager::OnUploadSuccess);
}

// Hears failed uploads as well as successful ones, and turns each finished request into one of
// four events: success or failure, of an update or of a new upload.
void CheatsManager::OnUploadSuccess(const WebRequest& request) {
    if (!request.IsDone()) return;
    // Searched in the raw body, with case, before the reply is read. A reply that cannot be read
    // but contains the word therefore still raises the update's failure and not the upload's.
    const bool isUpdate = request.body.find("Update") != std::string::npos;
    const std::optional<Response> response = ReadRecord<Response>(request, "snapshot upload");
    if (isUpdate) {
        if (response && response->success != 0) return OnUpdateSetSuccess->Raise();
        return OnUpdateSetFail->Raise();
    }
    // Only a new upload passes on an id, the one the server gave it; the update events carry none.
    if (response && response->success != 0) return OnUploadSetSuccess->Raise(response->insertId);
    OnUploadSetFail->Raise();
}

void CheatsManager::DownloadSnapshot(const std::string& id) {
    Log::Info("{}", id);
    const Ref<HttpRequestCore> http = Http();
    // The address is built from the parsed number, not from the typed text, so text that is no
    // number never reaches the server. For "42" the path ends in /game/snapshots/42.
    const std::optional<int> number = NumberText::ParseInt(id);
    if (!http || !number) {
        Log::Error("The snapshot \"{}\" was not downloaded: {}", id, !http ? "there is no server" : "no id");
        return OnDownloadSetFail->Raise();
    }
    Log::Info("{}", *number);
    // The device id goes under "dui" here, but under "deviceUniqueIdentifier" in the other
    // requests. The keys are part of each request, so they cannot be unified on this side alone.
    http->HTTPGET(Domain() + "/game/snapshots/" + std::to_string(*number),
                  HttpFields{{"bundleName", BundleName()}, {"version", GameVersion()}, {"dui", DeviceId()}},
                  &CheatsManager::OnDownloadSuccess);
}

void CheatsManager::OnDownloadSuccess(const WebRequest& request) {
    if (!request.IsDone()) return;
    const std::optional<SnapshotData> data = ReadRecord<SnapshotData>(request, "snapshot download");
    if (!data || data->success != 1) {
        // Without data ReadRecord has already logged the reason, so only a refusal by the server
        // is logged here.
        if (data) Log::Error("The snapshot download was refused: {}", data->message);
        return OnDownloadSetFail->Raise();
    }
    const Snapshot& bundle = data->bundle;
    // Parsed before anything is kept, because both the record's time and its file name are made
    // from it.
    const std::optional<DateTime> created = DateTime::Parse(bundle.creationTime);
    if (!created) {
        Log::Error("The downloaded snapshot has no creation time: {}", request.body);
        return OnDownloadSetFail->Raise();
    }
    // Tested before the text is handed on, so that one which is no save is neither received nor
    // offered for applying.
    if (!IsSaveText(bundle.json)) {
        Log::Error("The downloaded snapshot {} is no save and was not kept", bundle.idSnapshot);
        return OnDownloadSetFail->Raise();
    }
    if (!SHDB()) {
        ReciveSnapshot(bundle.json, {});
        return OnDownloadSetFail->Raise();
    }
    const SnapShot record(*created, SnapShot::FileFor(*created), SnapShotType::online, bundle.device.description, "",
                          "", bundle.name, bundle.description, true, bundle.version, bundle.device.OS,
                          bundle.idSnapshot);
    ReciveSnapshot(bundle.json, record);
    // The bundle is part of a reply that ends with this method, while the button may be pressed
    // later. The handler therefore captures its own copy of the text.
    const std::string json = bundle.json;
    Service<NativeDialogs>().Show({"Snapshot download",
                                   "Snapshot " + std::to_string(bundle.idSnapshot) + " downloaded successfully",
                                   {"Ok", &CheatsManager::Ok},
                                   NativeDialog::Choice{"Apply snapshot", [json] { ApplySnap(json); }}});
    // Reports that the snapshot was received, whichever button of the dialog is chosen.
    OnDownloadSetSuccess->Raise();
}

// Macros

void CheatsManager::UploadMacro(const std::string& name, const std::string& description, const std::string& macro,
                                DateTime creationTime, Callback<int> onSuccess) {
    const Ref<HttpRequestCore> http = Http();
    // Macros raise no events. Without a server there is only a log line, and onSuccess is not
    // called.
    if (!http) return Log::Error("The macro {} was not uploaded: there is no server", name);
    // The handler holds a copy of onSuccess, since the reply may come after this method has
    // returned.
    http->HTTPPOST(Domain() + "/game/macros",
                   MultipartForm({{"macro", macro},
                                  {"name", name},
                                  {"description", description},
                                  {"deviceUniqueIdentifier", DeviceId()},
                                  {"bundleName", BundleName()},
                                  {"version", GameVersion()},
                                  {"creationTime", creationTime.ToString()}}),
                   [onSuccess](const WebRequest& request) { OnUploadMacroSuccess(request, onSuccess); });
}

void CheatsManager::OnUploadMacroSuccess(const WebRequest& request, const Callback<int>& onSuccess) {
    if (!request.IsDone()) return;
    const std::optional<Response> response = ReadRecord<Response>(request, "macro upload");
    if (!response) return;
    if (response->success != 1) return Log::Error("Error uploading macro: {}", response->message);
    // The callback may be empty, for a caller that does not need the id. It is called only on
    // success, so a caller cannot learn of a failure through it.
    if (onSuccess) onSuccess(response->insertId);
    Log::Info("Macro uploaded: {}", response->insertId);
}

void CheatsManager::DownloadMacro(int idMacro, Callback<const Macro&> onSuccess) {
    const Ref<HttpRequestCore> http = Http();
    if (!http) return Log::Error("The macro {} was not downloaded: there is no server", idMacro);
    http->HTTPGET(
        Domain() + "/game/macros/" + std::to_string(idMacro),
        HttpFields{{"bundleName", BundleName()}, {"version", GameVersion()}, {"deviceUniqueIdentifier", DeviceId()}},
        [onSuccess](const WebRequest& request) { OnDownloadMacroSuccess(request, onSuccess); });
}

void CheatsManager::OnDownloadMacroSuccess(const WebRequest& request, const Callback<const Macro&>& onSuccess) {
    if (!request.IsDone()) return;
    const std::optional<MacroData> data = ReadRecord<MacroData>(request, "macro download");
    if (!data) return;
    if (data->success != 1) return Log::Error("Error downloading macro: {}", data->message.ToString());
    // The macro belongs to the reply read here and is gone when this method returns. A callback
    // that needs it for longer must copy it.
    if (onSuccess) onSuccess(data->message);
    Log::Info("Definitions: {} for {} version", data->message.ToString(), GameVersion());
}
