/*
 * Pins down the promotion rules with tables of accepted and refused input: which strings may serve
 * as a path component or a link, how a media address yields a folder and name, how a stored stamp
 * is read, how an application is drawn by weight, and when a reply counts as data. The tests call
 * the rules directly and share no state; the weight test makes its own seeded generator for each
 * run of draws.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "engine/base/Random.h"
#include "promo/crosspromo/CrossPromoData.h"

namespace {

using namespace Marrowick::CrossPromo;

TEST(CrossPromoRules, OnlyOnePlainNameBecomesAPathComponent) {
    for (const char* plain : {"puffin-post", "pic_1.svg", "a%20b.png", "..x", "x.."}) {
        EXPECT_TRUE(Rules::IsPlainPathComponent(plain)) << plain;
    }
    // An escape counts as the character it stands for: "%2E" alone is a dot and "a%2fb" holds a
    // slash, in either letter case. "a%20b.png" passes above, since a space does not split the
    // name.
    for (const char* unsafe :
         {"", ".", "..", "../x", "a/b", "a\\b", "..%2Fx", "%2e%2e", "%2E", "a%2fb", "C:x", "a%00"}) {
        EXPECT_FALSE(Rules::IsPlainPathComponent(unsafe)) << unsafe;
    }
}

TEST(CrossPromoRules, LinksFromTheServiceAreWebOrStoreAddressesOnly) {
    EXPECT_TRUE(Rules::IsWebAddress("https://cdn.example/a.svg"));
    EXPECT_TRUE(Rules::IsWebAddress("HTTP://cdn.example/"));
    EXPECT_TRUE(Rules::IsStoreOrWebAddress("market://details?id=com.example.game"));
    // A store link fails this stricter check, and a line break spoils an address even when its
    // scheme is fine.
    for (const char* refused : {"market://details?id=x", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b",
                                "https://a.example/\nx", "", "/bin/sh"}) {
        EXPECT_FALSE(Rules::IsWebAddress(refused)) << refused;
    }
    for (const char* refused : {"file:///etc/passwd", "intent://x", "mailto:a@b", "market://x\ty"}) {
        EXPECT_FALSE(Rules::IsStoreOrWebAddress(refused)) << refused;
    }
}

TEST(CrossPromoRules, AMediaAddressGivesBackItsFolderAndName) {
    const std::string base = "https://cdn.example/media/";
    EXPECT_EQ(Rules::GetRelativePath(base, base + "gull/gull.svg"), "gull/gull.svg");
    EXPECT_EQ(Rules::GetRelativePath(base, base + "gull/a%20b.svg?v=2"), "gull/a b.svg");
    // A file directly under the base gets "." as its folder, so a result has both parts unless it
    // is empty, which means the address lies outside the base.
    EXPECT_EQ(Rules::GetRelativePath(base, base + "lone.svg"), "./lone.svg");
    EXPECT_EQ(Rules::GetRelativePath(base, "https://other.example/gull/gull.svg"), "");
}

TEST(CrossPromoRules, AStoredStampIsAWholeNumberOrAbsent) {
    EXPECT_EQ(Rules::ParseStamp("1749643200"), 1749643200);
    EXPECT_EQ(Rules::ParseStamp("-5"), -5);
    // "12.5" and "1e9" begin with digits, so the whole text has to be a number. The last entry is
    // too large for 64 bits and must not wrap or clamp.
    for (const char* unreadable : {"", "yesterday", "12.5", "1e9", "99999999999999999999"}) {
        EXPECT_EQ(Rules::ParseStamp(unreadable), std::nullopt) << unreadable;
    }
}

TEST(CrossPromoRules, AppsAreDrawnByWeightHoweverLargeTheWeights) {
    const auto app = [](const char* id, std::int32_t weight) {
        CrossPromoPromotedApplication made;
        made.id = id;
        made.weight = weight;
        return made;
    };
    const auto draws = [](const std::vector<CrossPromoPromotedApplication>& apps, int count) {
        std::vector<const CrossPromoPromotedApplication*> eligible;
        eligible.reserve(apps.size());
        for (const auto& each : apps) eligible.push_back(&each);
        Random random(7);
        std::map<std::string, int> tally;
        for (int i = 0; i < count; ++i) ++tally[Rules::DrawAppId(eligible, random)];
        return tally;
    };

    // Only weights above zero take part: 1 + 3 = 4, so of 8000 draws "a" expects a quarter, 2000,
    // and "b" the other 6000.
    const auto small = draws({app("a", 1), app("none", 0), app("b", 3), app("minus", -4)}, 8000);
    EXPECT_NEAR(small.at("a"), 2000, 200);
    EXPECT_NEAR(small.at("b"), 6000, 200);
    EXPECT_FALSE(small.contains("none"));
    EXPECT_FALSE(small.contains("minus"));

    // Three such weights add up to 6442450941, more than 32 bits hold, so a narrow sum would upset
    // the even split.
    constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
    const auto huge = draws({app("a", kHuge), app("b", kHuge), app("c", kHuge)}, 3000);
    for (const char* id : {"a", "b", "c"}) EXPECT_NEAR(huge.at(id), 1000, 150) << id;

    // With no weight above zero the draw still returns, giving the empty id, so all ten draws are
    // tallied under "".
    EXPECT_EQ(draws({app("a", 0), app("b", -1)}, 10), (std::map<std::string, int>{{"", 10}}));
    EXPECT_EQ(draws({}, 3), (std::map<std::string, int>{{"", 3}}));
}

TEST(CrossPromoRules, AReplyWithoutItsDataIsNone) {
    EXPECT_TRUE(CrossPromoData::Parse(R"({"data": {"application": {"crossSale": []}, "cdnUrl": "https://c/"}})"));
    EXPECT_TRUE(CrossPromoData::Parse(R"({"data": {}})"));
    // An empty data object was enough above, but a null one, or a crossSale that is no array,
    // makes the whole reply none.
    for (const char* none : {"", "nonsense", "[]", R"({"errors": [{"message": "down"}]})", R"({"data": null})",
                             R"({"data": {"application": {"crossSale": 5}}})"}) {
        EXPECT_FALSE(CrossPromoData::Parse(none)) << none;
    }
}

}  // namespace
