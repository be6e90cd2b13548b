#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/object/Schema.h"
#include "engine/render/Sprite.h"

/// One summary figure of a save: a saved variable's value as text, with how the views show it.
struct CloudItemsData {
    static void Describe(Schema<CloudItemsData>& s);

    Json ToJson() const;
    /// Null unless each member that is there is a text. The icon is the local list's business and is not read.
    static std::optional<CloudItemsData> FromJson(const Json& json);

    std::string itemGUID;
    std::string value;
    Ref<Sprite> icon;
    std::string lingovaID;
};

struct CloudAvatarItemData {
    static void Describe(Schema<CloudAvatarItemData>& s);

    Json ToJson() const;
    static std::optional<CloudAvatarItemData> FromJson(const Json& json);

    std::string itemGUID;
    std::string value;
};

struct CloudKeyValue {
    std::string Key;
    std::string Value;
};

/// The envelope's form of a text-to-text map: `{"keyValueList":[{"Key":...,"Value":...},...]}`.
struct CloudDictionary {
    CloudDictionary() = default;
    explicit CloudDictionary(const std::vector<std::pair<std::string, std::string>>& entries);

    std::string ToJson() const;
    /// Null unless the text is an object whose `keyValueList` holds only pairs of texts.
    static std::optional<CloudDictionary> FromJson(std::string_view text);
    /// The value of the first entry with this key.
    const std::string* Find(std::string_view key) const;

    std::vector<CloudKeyValue> keyValueList;
};

/// The whole cloud copy in one record, for tools that want to look at it.
struct CloudSaveData {
    std::string saveManagerData;
    std::string date;
    std::string saveGUID;
    std::string cloudID;
    std::vector<CloudItemsData> cloudDatas;
    std::vector<CloudAvatarItemData> avatarDatas;
};
