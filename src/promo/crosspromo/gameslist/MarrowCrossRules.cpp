/*
 * Picks games to promote by index into the given list, at random and keeping nothing between
 * calls. The interstitial draws among games with a high enough cross_promotion and retries when it
 * hits this game; the banners favour the first game and fill up without repeats.
 */
#include "promo/crosspromo/gameslist/MarrowCrossRules.h"

#include <vector>

#include "engine/base/Random.h"

namespace Marrowick::CrossPromotion::Rules {

namespace {

// The limit ends the loop when every candidate bears this game's name. It also means this game can
// still come out: with two candidates and even draws, about once in 2048 times.
constexpr int kInterstitialDraws = 11;

std::vector<std::size_t> Promoted(std::span<const MarrowGame> games, int above) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].cross_promotion > above) found.push_back(i);
    }
    return found;
}

// The candidates must not be empty, since the first one is read before any draw; the callers check
// this.
std::size_t DrawOtherThan(std::span<const MarrowGame> games, const std::vector<std::size_t>& among,
                          std::string_view gameName, Random& random) {
    std::size_t drawn = among.front();
    for (int draw = 0; draw < kInterstitialDraws; ++draw) {
        drawn = among[random.Index(among.size())];
        if (games[drawn].name != gameName) break;
    }
    return drawn;
}

}  // namespace

std::optional<std::size_t> ChooseInterstitialGame(std::span<const MarrowGame> games, std::string_view gameName,
                                                  Random& random) {
    // The first list takes values of 2 and more, the second 1 and more, so the second contains the
    // first.
    const std::vector<std::size_t> first = Promoted(games, 1);
    const std::vector<std::size_t> any = Promoted(games, 0);
    // Say this game has 2, another 1 and a third 0: the first list holds only this game, the
    // second holds two, so the draw is made from the second. If no other game had 1 or more, this
    // game itself would be returned.
    if (first.size() == 1 && games[first[0]].name == gameName) {
        if (any.size() < 2) return first[0];
        // Other games are promoted too, so one of them stands in for this one.
        return DrawOtherThan(games, any, gameName, random);
    }
    if (!first.empty()) return DrawOtherThan(games, first, gameName, random);
    if (!any.empty()) return DrawOtherThan(games, any, gameName, random);
    return std::nullopt;
}

std::array<std::optional<std::size_t>, 3> DrawPromoBanners(std::span<const MarrowGame> games, std::string_view gameName,
                                                           Random& random) {
    std::array<std::optional<std::size_t>, 3> banners;
    if (games.empty()) return banners;
    const std::size_t count = games.size();
    // Remembers a game drawn for banner 0, so that the other banners do not repeat it. While it is
    // empty it equals no index, and the test below excludes nothing.
    std::optional<std::size_t> cantUse;
    if (games[0].name != gameName) {
        banners[0] = 0;
    } else if (count > 1) {
        banners[0] = static_cast<std::size_t>(random.Range(1, static_cast<int>(count)));
        cantUse = banners[0];
    }
    std::vector<std::size_t> left;
    // Game 0 is left out because it is either in banner 0 already or this game itself. For
    // example, with this game first of four and 2 drawn for banner 0, games 1 and 3 are left for
    // the other two.
    for (std::size_t i = 1; i < count; ++i) {
        if (games[i].name != gameName && i != cantUse) left.push_back(i);
    }
    for (std::size_t banner = 1; banner < banners.size() && !left.empty(); ++banner) {
        const std::size_t at = random.Index(left.size());
        banners[banner] = left[at];
        // Removing the drawn entry keeps the banners distinct. When the entries run out, the
        // remaining banners stay empty.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return banners;
}

}  // namespace Marrowick::CrossPromotion::Rules
