/*
 * Converts the counts between a map and the JSON text in the preferences. `Read` and `Write` share
 * `Parse`, so they agree on which text is unreadable: the one reports it, the other sets it aside
 * before storing new counts.
 */
#include "core/utils/CheatUses.h"

#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace {

constexpr std::string_view kUnreadableKey = "CEMS_Unreadable";

std::optional<CheatUses::Counts> Parse(const std::string& text) {
    const Json json = Json::ParseOrNull(text);
    if (!json.IsObject()) return std::nullopt;
    CheatUses::Counts counts;
    for (const auto& [code, count] : json.Entries()) {
        if (!count.IsInteger()) return std::nullopt;
        counts[code] = count.AsInt();
    }
    return counts;
}

}  // namespace

std::optional<CheatUses::Counts> CheatUses::Read() {
    if (!Prefs().HasKey(kKey)) return Counts{};
    std::optional<Counts> counts = Parse(Prefs().GetString(kKey));
    if (!counts) Log::Error("The redeemed cheat codes in \"{}\" cannot be read", kKey);
    return counts;
}

const std::string& CheatUses::UnlockCode() {
    return Service<Settings>().Text("cheatsUnlockCode");
}

bool CheatUses::HoldsUnlockCode(const Counts& counts) {
    // With no unlock code set, nothing counts as holding it, even if the counts have an entry for
    // an empty code.
    return !UnlockCode().empty() && counts.contains(UnlockCode());
}

void CheatUses::Write(const Counts& counts) {
    // This check must come before the `SetString` below, which overwrites the old text.
    if (Prefs().HasKey(kKey) && !Parse(Prefs().GetString(kKey))) {
        Log::Error("The unreadable cheat codes are kept under \"{}\"", kUnreadableKey);
        Prefs().SetString(kUnreadableKey, Prefs().GetString(kKey));
    }
    Json json = Json::Object();
    for (const auto& [code, count] : counts) json.Set(code, count);
    Prefs().SetString(kKey, json.Dump());
}
