/*
 * Reads a kind from an object's id or a bare value, and writes the object form.
 */
#include "economy/progress/Quest.h"

void Codec<Quest>::Read(Quest& value, const Json& json, Reader& reader) {
    ReadEnumeration(value, json.IsObject() ? json["id"] : json, reader);
}

Json Codec<Quest>::Write(const Quest& value) {
    Json json = Json::Object();
    json.EditEntries().push_back({"id", value.ID()});
    return json;
}
