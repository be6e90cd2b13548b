/*
 * Pins the generator's output for a seed, the bounds of Range and the reach of Shuffle; fixed
 * seeds make each run the same.
 */
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using testing::ElementsAre;

TEST(Random, TheSequenceOfASeedNeverChanges) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafu);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4u);
}

TEST(Random, IntegersExcludeTheFarBound) {
    Random random(1);
    std::set<int> up, down;
    for (int i = 0; i < 200; ++i) {
        up.insert(random.Range(-1, 2));
        // The first bound is included even when it is the larger, so this draws 2, 1 or 0.
        down.insert(random.Range(2, -1));
        // This span is 2^32 - 1, more than an int can hold.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(up, ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, ElementsAre(0, 1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, ShuffleReachesEveryOrder) {
    Random random(2);
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}
