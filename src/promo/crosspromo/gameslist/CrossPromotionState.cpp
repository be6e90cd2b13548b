/*
 * Keeps the fetched games list, its fetch time and the two events in one shared state, with the
 * preferences behind the list and the time. A successful reply is saved as text, stamped with the
 * current time, parsed and then announced; a kept list is announced through the same event. Reads
 * fill the memory copy on demand, and the age of the stamp decides whether a list is given out at
 * all.
 */
#include "promo/crosspromo/gameslist/CrossPromotionState.h"

#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace Marrowick::CrossPromotion {

namespace {

struct State {
    std::optional<DateTime> _lasUpdated;
    GameList _games;
    CrossPromotionSuccessEvent success;
    CrossPromotionFailedEvent failed;
};

PerApp<State> state;

}  // namespace

std::string CrossPromotionState::URL() {
    // API_PATH brings its own leading slash, so those at the end of the host are cut off. A host
    // made only of slashes becomes empty and counts as not set.
    std::string_view host = Service<Settings>().Text(HOST_SETTING);
    while (host.ends_with('/')) host.remove_suffix(1);
    return host.empty() ? std::string{} : std::string(host) + std::string(API_PATH);
}

std::optional<DateTime> CrossPromotionState::lastUpdated() {
    if (!state->_lasUpdated && Prefs().HasKey(LAST_UPDATED_KEY)) {
        const std::string stored = Prefs().GetString(LAST_UPDATED_KEY);
        state->_lasUpdated = DateTime::ParseExact(stored, DATE_FORMAT);
        if (!state->_lasUpdated)
            Log::Warning("the games list's stored time \"{}\" is no time, so it counts as none", stored);
    }
    return state->_lasUpdated;
}

void CrossPromotionState::lastUpdated(std::optional<DateTime> value) {
    state->_lasUpdated = value;
    if (!value) return;
    const std::string text = value->ToString(DATE_FORMAT);
    Prefs().SetString(LAST_UPDATED_KEY, text);
    Log::Info("{} {}", "Last updated:", text);
}

GameList CrossPromotionState::games() {
    const std::optional<DateTime> updated = lastUpdated();
    Log::Info("Last updated: {}", updated ? updated->ToString(DATE_FORMAT) : "");
    if (!updated) return std::nullopt;
    // Exactly 1.0 day still counts, and so does a stamp that lies ahead of the clock, as its age
    // is negative. The check comes before the memory copy is used, so a list also runs out while
    // the game is running.
    if ((NTimeManager::CurrentTime() - *updated).TotalDays() > 1.0) return std::nullopt;
    if (!state->_games && Prefs().HasKey(JSON_STRING_KEY)) {
        state->_games = MarrowGames::Parse(Prefs().GetString(JSON_STRING_KEY));
        if (!state->_games) Log::Warning("the stored games list is unreadable, so there is none");
    }
    return state->_games;
}

void CrossPromotionState::games(GameList list) {
    state->_games = std::move(list);
}

void CrossPromotionState::SuccesfullCall(const std::string& response) {
    Log::Info("WWW Succes: {}", response);
    Prefs().SetString(JSON_STRING_KEY, response);
    // The time has to be set before games() is raised below, because games() answers none without
    // a recent one.
    lastUpdated(NTimeManager::CurrentTime());
    GameList parsed = MarrowGames::Parse(response);
    if (!parsed) return;
    state->_games = std::move(parsed);
    state->success.Raise(games());
}

void CrossPromotionState::FailedCall(const std::string& error) {
    Log::Error("WWW Error: {}", error);
    state->failed.Raise(error);
}

void CrossPromotionState::OnCacheFound() {
    state->success.Raise(games());
}

CrossPromotionSuccessEvent& CrossPromotionState::SuccessGamesEvent() {
    return state->success;
}

CrossPromotionFailedEvent& CrossPromotionState::FailedGameEvent() {
    return state->failed;
}

}  // namespace Marrowick::CrossPromotion
