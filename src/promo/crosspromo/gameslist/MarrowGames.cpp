/*
 * Turns the text of the games reply into a list of `MarrowGame` values. `Parse` checks the outer
 * shape and then lets the two `Describe` schemas map keys to fields, and unusable text gives no
 * list instead of an exception. Colours stay as text in the struct and are parsed at each call of
 * their getters.
 */
#include "promo/crosspromo/gameslist/MarrowGames.h"

#include "engine/base/Json.h"
#include "engine/object/Codec.h"

namespace Marrowick::CrossPromotion {

namespace {

Color HtmlColor(const std::string& text) {
    return Color::Parse(text).value_or(kClear);
}

}  // namespace

void MarrowGame::Describe(Schema<MarrowGame>& s) {
    s.Field("pk", &MarrowGame::pk);
    s.Field("order", &MarrowGame::order);
    s.Field("cross_promotion", &MarrowGame::cross_promotion);
    s.Field("name", &MarrowGame::name);
    s.Field("slug", &MarrowGame::slug);
    s.Field("colorBG", &MarrowGame::colorBG);
    s.Field("colorFG", &MarrowGame::colorFG);
    s.Field("logo", &MarrowGame::logo);
    s.Field("storeIcon", &MarrowGame::storeIcon);
    s.Field("socialImage", &MarrowGame::socialImage);
    s.Field("crossPromo", &MarrowGame::crossPromo);
    // The spelling is that of the reply's key, so correcting it here would break the match.
    s.Field("intersitial", &MarrowGame::intersitial);
    s.Field("description", &MarrowGame::description);
    s.Field("androidLink", &MarrowGame::androidLink);
    s.Field("iOSLink", &MarrowGame::iOSLink);
}

Color MarrowGame::ColorBG() const {
    return HtmlColor(colorBG);
}

Color MarrowGame::ColorFG() const {
    return HtmlColor(colorFG);
}

void MarrowGames::Describe(Schema<MarrowGames>& s) {
    s.Field("games", &MarrowGames::games);
}

// An empty `games` array gives an empty list, not none, so a caller can tell "no games" from "no
// valid reply".
std::optional<std::vector<MarrowGame>> MarrowGames::Parse(std::string_view text) {
    const Json json = Json::ParseOrNull(text);
    if (!json["games"].IsArray()) return std::nullopt;
    try {
        // A `JsonError` while reading the entries loses the whole list; the games read before it
        // are not returned.
        return FromJson<MarrowGames>(json).games;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The reference points into `game`, so it must not be kept longer than that game, nor taken from a
// temporary.
const std::string& StoreLink(const MarrowGame& game) {
    return game.androidLink;
}

}  // namespace Marrowick::CrossPromotion
