#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/object/Event.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

namespace Marrowick::CrossPromotion {

using CrossPromotionSuccessEvent = Event<const GameList&>;
using CrossPromotionFailedEvent = Event<const std::string&>;

/// The studio's older games list as this device last fetched it. The reply is kept in the preferences as it came, and
/// counts for one day of the game clock from its fetch; the fetch time is kept to the minute, so after a relaunch the
/// day runs from that minute. Widgets hear of a list through `SuccessGamesEvent`.
class CrossPromotionState {
public:
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr std::string_view LAST_UPDATED_KEY = "MARROW_CROSS_PROMOTION_LAST_UPDATED";
    static constexpr std::string_view JSON_STRING_KEY = "MARROW_CROSS_PROMOTION_JSON_STRING";
    /// The setting that names the games API's web host; with none, the list is never fetched.
    static constexpr std::string_view HOST_SETTING = "gamesApiHost";
    static constexpr std::string_view API_PATH = "/api/game/";

    /// The games API, or empty when no host is set.
    static std::string URL();

    /// Read from the preferences on first use; a stored text that is no such time counts as none.
    static std::optional<DateTime> lastUpdated();
    /// Storing a value logs it; none is kept in memory only.
    static void lastUpdated(std::optional<DateTime> value);

    /// The list while it is valid, read from the preferences on first use; none without a fetch or a day after it.
    static GameList games();
    static void games(GameList list);

    static void SuccesfullCall(const std::string& response);
    static void FailedCall(const std::string& error);
    /// Announces whatever `games` answers, which may be none.
    static void OnCacheFound();

    /// Raised with the list; it may be none.
    static CrossPromotionSuccessEvent& SuccessGamesEvent();
    static CrossPromotionFailedEvent& FailedGameEvent();
};

}  // namespace Marrowick::CrossPromotion
