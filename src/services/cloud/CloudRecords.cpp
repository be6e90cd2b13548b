/*
 * Turns the cloud copy's records into JSON and reads them back. A reader checks its whole input
 * before it gives a record out, so a caller gets a complete record or null, never one half filled.
 * The two item readers share one rule through `TextMember`: a missing member reads as empty text,
 * a member of another type refuses the item. `CloudDictionary` is stricter, as a pair that lacks
 * its key or its value refuses the entire list.
 */
#include "services/cloud/CloudRecords.h"

namespace {

/// The member as text: empty when it is missing, null when it is there but no text.
std::optional<std::string> TextMember(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    if (!member) return std::string();
    if (!member->IsString()) return std::nullopt;
    return member->AsString();
}

}  // namespace

void CloudItemsData::Describe(Schema<CloudItemsData>& s) {
    s.Field("itemGUID", &CloudItemsData::itemGUID).Required().Names("variable");
    s.Field("icon", &CloudItemsData::icon);
    s.Field("lingovaID", &CloudItemsData::lingovaID).Names("string");
}

Json CloudItemsData::ToJson() const {
    return Json::Object({{"itemGUID", itemGUID},
                         {"value", value},
                         {"icon", icon ? icon->AssetPath() : std::string()},
                         {"lingovaID", lingovaID}});
}

// `{"itemGUID":"a","value":"7"}` gives an item with an empty `lingovaID`, while `{"value":7}`
// gives null, because the 7 is a number and not a text.
std::optional<CloudItemsData> CloudItemsData::FromJson(const Json& json) {
    if (!json.IsObject()) return std::nullopt;
    const auto guid = TextMember(json, "itemGUID");
    const auto value = TextMember(json, "value");
    const auto label = TextMember(json, "lingovaID");
    if (!guid || !value || !label) return std::nullopt;
    CloudItemsData item;
    item.itemGUID = *guid;
    item.value = *value;
    item.lingovaID = *label;
    return item;
}

void CloudAvatarItemData::Describe(Schema<CloudAvatarItemData>& s) {
    s.Field("itemGUID", &CloudAvatarItemData::itemGUID).Required().Names("variable");
}

Json CloudAvatarItemData::ToJson() const {
    return Json::Object({{"itemGUID", itemGUID}, {"value", value}});
}

std::optional<CloudAvatarItemData> CloudAvatarItemData::FromJson(const Json& json) {
    if (!json.IsObject()) return std::nullopt;
    const auto guid = TextMember(json, "itemGUID");
    const auto value = TextMember(json, "value");
    if (!guid || !value) return std::nullopt;
    return CloudAvatarItemData{.itemGUID = *guid, .value = *value};
}

// Order and repeated keys are kept as given; nothing is merged.
CloudDictionary::CloudDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [key, value] : entries) keyValueList.push_back({key, value});
}

std::string CloudDictionary::ToJson() const {
    Json list = Json::Array{};
    for (const CloudKeyValue& entry : keyValueList)
        list.Append(Json::Object({{"Key", entry.Key}, {"Value", entry.Value}}));
    return Json::Object({{"keyValueList", std::move(list)}}).Dump();
}

// An empty `keyValueList` is valid and gives an empty dictionary, so callers can tell "no entries"
// from "not readable".
std::optional<CloudDictionary> CloudDictionary::FromJson(std::string_view text) {
    const Json json = Json::ParseOrNull(text);
    const Json* list = json.IsObject() ? json.Find("keyValueList") : nullptr;
    if (!list || !list->IsArray()) return std::nullopt;
    CloudDictionary dictionary;
    for (const Json& entry : list->Items()) {
        const Json* key = entry.IsObject() ? entry.Find("Key") : nullptr;
        const Json* value = entry.IsObject() ? entry.Find("Value") : nullptr;
        if (!key || !value || !key->IsString() || !value->IsString()) return std::nullopt;
        dictionary.keyValueList.push_back({key->AsString(), value->AsString()});
    }
    return dictionary;
}

// Searches from the front and gives null when no entry has the key. The pointer leads into
// `keyValueList`, so it holds only until that list changes or the dictionary goes.
const std::string* CloudDictionary::Find(std::string_view key) const {
    const auto found = std::ranges::find(keyValueList, key, &CloudKeyValue::Key);
    return found != keyValueList.end() ? &found->Value : nullptr;
}
