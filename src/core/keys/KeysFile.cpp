/*
 * Resolves a key's text from the "keys" settings first, then from the variable table, and gives an
 * empty text without a table.
 */
#include "core/keys/KeysFile.h"

#include "core/keys/VarCheckerData.h"
#include "device/Settings.h"
#include "engine/object/AppState.h"

std::string KeysEntry::Text() const {
    const Json& setting = Service<Settings>().Get("keys")[name];
    // Even an empty string in the settings wins over the table.
    if (setting.IsString()) return setting.AsString();
    const Ref<VarCheckerData> table = VarCheckerData::Instance();
    if (!table) return {};
    // Splits at the first dot only: "a.b.c" asks for "b.c" in "a". A name without a dot uses the
    // empty group.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return table->GetStativVar("", name);
    return table->GetStativVar(name.substr(0, dot), name.substr(dot + 1));
}
