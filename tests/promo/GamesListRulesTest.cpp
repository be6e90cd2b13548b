/*
 * Checks the decisions behind the games list without a running game: finding an app in the fixed
 * table, picking an interstitial game by promotion level, drawing three banners and reading a
 * reply. The chosen games come back as optional positions in the given list, so the expectations
 * are indices, with nullopt where no game fits. Draws use seeded generators and are repeated,
 * since a single one shows just one of the allowed results.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Random.h"
#include "promo/crosspromo/InstalledApps.h"
#include "promo/crosspromo/gameslist/MarrowCrossRules.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

namespace {

using namespace Marrowick::CrossPromotion;
using Index = std::optional<std::size_t>;

constexpr std::string_view kThisGame = "Kelpnook";

/// Games named by their place, this game among them by its name, each with its promotion level.
std::vector<MarrowGame> Games(std::initializer_list<std::pair<const char*, int>> rows) {
    std::vector<MarrowGame> games;
    for (const auto& [name, level] : rows) {
        MarrowGame game;
        game.name = name;
        game.cross_promotion = level;
        games.push_back(game);
    }
    return games;
}

TEST(InstalledApps, TheTableFindsAppsByValueAndByTheGamesOwnName) {
    ASSERT_EQ(InstalledApps::AppsData().size(), 4u);
    EXPECT_EQ(InstalledApps::GetAppBundle(InstalledAppEnum::glimmerhut), "glimmerhut");
    // A cast can produce a value that the table lacks. The bundle lookup then answers with empty
    // text and the data lookup with nullopt.
    EXPECT_EQ(InstalledApps::GetAppBundle(static_cast<InstalledAppEnum>(11)), "");
    EXPECT_EQ(InstalledApps::GetAppData(static_cast<InstalledAppEnum>(11)), std::nullopt);

    const std::optional<InstalledAppData> wendlecroft = InstalledApps::GetAppData(InstalledAppEnum::wendlecroft);
    ASSERT_TRUE(wendlecroft);
    EXPECT_NE(wendlecroft->AndroidString(), wendlecroft->iosBundleId);
    EXPECT_EQ(wendlecroft->iOSString(), "wendlecroft") << "the iOS text is the app's name, not its id";
    // Relies on the table's order: wendlecroft, whose two ids differ, is the last of the four
    // entries, and the first three use one id for both platforms.
    for (const InstalledAppData& app : InstalledApps::AppsData().first(3)) {
        EXPECT_EQ(app.androidBundleId, app.iosBundleId) << app.iOSString();
    }
}

TEST(GamesListRules, TheInterstitialPrefersTheMostPromotedOtherGame) {
    Random random(7);
    struct Case {
        const char* what;
        std::vector<MarrowGame> games;
        std::set<std::size_t> allowed;
    };
    // The allowed positions follow from the levels, with 2 the highest here. If this game alone
    // has level 2, the choice moves on to other games above 0, as with levels 2, 0, 1, which give
    // position 2. This game is chosen only when no other is promoted at all, and an empty set
    // means that nothing may be chosen.
    const Case cases[] = {
        {"nothing promoted", Games({{"Kelpnook", 0}, {"Fernwhistle", 0}}), {}},
        {"only this game, alone", Games({{"Kelpnook", 2}, {"Fernwhistle", 0}}), {0}},
        {"only this game first, and another at all",
         Games({{"Kelpnook", 2}, {"Fernwhistle", 0}, {"Glimmerhut", 1}}),
         {2}},
        {"this game first among several", Games({{"Kelpnook", 2}, {"Fernwhistle", 1}, {"Glimmerhut", 1}}), {1, 2}},
        {"one other game first", Games({{"Kelpnook", 1}, {"Fernwhistle", 2}, {"Glimmerhut", 1}}), {1}},
        {"several first", Games({{"Kelpnook", 2}, {"Fernwhistle", 2}, {"Glimmerhut", 2}}), {1, 2}},
        {"none first, some at all", Games({{"Kelpnook", 1}, {"Fernwhistle", 0}, {"Wendlecroft", 1}}), {2}},
    };
    for (const Case& c : cases) {
        // Where two positions are allowed, one draw could hit a right one by luck; forty make a
        // stray choice likely to show.
        for (int draw = 0; draw < 40; ++draw) {
            const Index chosen = Rules::ChooseInterstitialGame(c.games, kThisGame, random);
            if (c.allowed.empty()) {
                EXPECT_EQ(chosen, std::nullopt) << c.what;
            } else {
                // Has to be an assertion that ends the test, because the next line reads the
                // value.
                ASSERT_TRUE(chosen) << c.what;
                EXPECT_TRUE(c.allowed.contains(*chosen)) << c.what << ": " << *chosen;
            }
        }
    }
}

TEST(GamesListRules, ThreeBannersShowDistinctOtherGamesAndSpareOnesStayEmpty) {
    Random random(11);
    std::set<std::size_t> firstBanners;
    for (int draw = 0; draw < 60; ++draw) {
        const auto banners =
            Rules::DrawPromoBanners(Games({{"Kelpnook", 0}, {"A", 0}, {"B", 0}, {"C", 0}}), kThisGame, random);
        // Stops here if a banner is empty, as the set below reads all three values.
        ASSERT_TRUE(banners[0] && banners[1] && banners[2]);
        const std::set<std::size_t> shown{*banners[0], *banners[1], *banners[2]};
        // A set drops duplicates, so equality with three positions also proves the banners
        // distinct. Position 0 is this game and must be missing.
        EXPECT_EQ(shown, (std::set<std::size_t>{1, 2, 3}));
        firstBanners.insert(*banners[0]);
    }
    // Sixty draws are ample for each of the three other games to come first at least once, if they
    // are equally likely.
    EXPECT_EQ(firstBanners.size(), 3u) << "the first banner is drawn among the other games";

    // This game sits in the middle, so the two others are positions 0 and 2, and the third banner
    // has nothing left to show.
    const auto otherFirst = Rules::DrawPromoBanners(Games({{"A", 0}, {"Kelpnook", 0}, {"B", 0}}), kThisGame, random);
    EXPECT_EQ(otherFirst, (std::array<Index, 3>{0, 2, std::nullopt}));

    // Lists that cannot fill every banner: the draws end, stay inside the list and never show this game.
    const std::pair<std::vector<MarrowGame>, std::array<Index, 3>> shortLists[] = {
        {Games({}), {std::nullopt, std::nullopt, std::nullopt}},
        {Games({{"Kelpnook", 0}}), {std::nullopt, std::nullopt, std::nullopt}},
        {Games({{"A", 0}}), {0, std::nullopt, std::nullopt}},
        {Games({{"Kelpnook", 0}, {"A", 0}}), {1, std::nullopt, std::nullopt}},
    };
    for (const auto& [games, expected] : shortLists) {
        EXPECT_EQ(Rules::DrawPromoBanners(games, kThisGame, random), expected) << games.size();
    }
}

TEST(GamesListRules, OnlyARepliesGamesArrayIsAList) {
    const GameList read = MarrowGames::Parse(
        R"({"games": [{"name": "Fernwhistle", "cross_promotion": 2, "colorBG": "#5fae5a", "colorFG": "#12345680"},
                      {"name": "Glimmerhut"}]})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].cross_promotion, 2);
    // Six hex digits carry no alpha, so the colour is opaque. With eight, the last pair is the
    // alpha: 80 is 128, giving 128 / 255.
    EXPECT_EQ((*read)[0].ColorBG().a, 1.0f);
    EXPECT_NEAR((*read)[0].ColorFG().a, 128 / 255.0f, 1e-6);
    EXPECT_EQ((*read)[1].ColorBG(), kClear) << "an unreadable colour";
    // An empty array is a list with no games, which differs from having no list at all.
    EXPECT_EQ(MarrowGames::Parse(R"({"games": []})"), std::vector<MarrowGame>{});
    // One element that is no object, as in [3], is enough to refuse the whole reply.
    for (const char* none : {"", "nonsense", "[]", R"({"game": []})", R"({"games": {}})", R"({"games": [3]})"}) {
        EXPECT_EQ(MarrowGames::Parse(none), std::nullopt) << none;
    }
}

}  // namespace
