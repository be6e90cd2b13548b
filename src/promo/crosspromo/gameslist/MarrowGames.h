#pragma once

// The studio's older list of its games, as its web API answers it. The field names are the reply's keys.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Schema.h"

namespace Marrowick::CrossPromotion {

struct MarrowGame {
    static void Describe(Schema<MarrowGame>& s);

    /// The HTML colour texts, with alpha 1 unless they give one; clear when they are no colour.
    Color ColorBG() const;
    Color ColorFG() const;

    std::int32_t pk = 0;
    std::int32_t order = 0;
    /// How strongly the interstitial promotes the game: above 1 first, above 0 at all.
    std::int32_t cross_promotion = 0;
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    /// The addresses of the icon, the banner, the three-banner promo's picture and the interstitial's picture.
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string description;
    /// The game's store pages.
    std::string androidLink;
    std::string iOSLink;

    bool operator==(const MarrowGame&) const = default;
};

/// The reply of the games API.
struct MarrowGames {
    static void Describe(Schema<MarrowGames>& s);
    /// The `games` of a reply; none when the text is no JSON object with a readable `games` array.
    static std::optional<std::vector<MarrowGame>> Parse(std::string_view text);

    std::vector<MarrowGame> games;
};

/// A list as the widgets are handed it: none when there is no valid list.
using GameList = std::optional<std::vector<MarrowGame>>;

/// The store page that a tap on a promoted game opens. Every build goes by the Android pages, as the ads do.
const std::string& StoreLink(const MarrowGame& game);

}  // namespace Marrowick::CrossPromotion
