/*
 * Checks the collection types through their stored JSON, their lookups and their errors, and the
 * random ones through repeated draws. Two written forms are compared by loading both and storing
 * them again, so they must agree on the whole content. The random cases use a fixture that
 * launches the app first, while the others work on plain values.
 */
#include <set>

#include "core/CoreTest.h"
#include "core/collections/BidimensionalArray.h"
#include "core/collections/Enumeration.h"
#include "core/collections/ListExtensionMethods.h"
#include "core/collections/MarrowSerializableDictionary.h"
#include "core/collections/Ranges.h"
#include "core/collections/ShuffledCollection.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

TEST(BidimensionalArrayTest, ReadsByKeyRowAndColumn) {
    auto table = FromJson<BidimensionalArray<int>>(
        Json::Parse(R"({"innerList": [1, 2, 3, 4, 5, 6], "rank": 2, "rows": ["a", "b"], "columns": ["x", "y", "z"]})"));
    // Values are stored row by row: with three columns, row "b" starts at index 3, so its "x" is
    // 4. Column 2 is taken by position and collects indices 2 and 5.
    EXPECT_EQ(table.At("b", "x"), 4);
    EXPECT_THAT(table.GetColumnValues(2), ElementsAre(3, 6));
    table.At("a", "y") = 9;
    EXPECT_THAT(table.ToArray(), ElementsAre(ElementsAre(1, 9, 3), ElementsAre(4, 5, 6)));
    auto rows = table.GetEnumerator();
    // There are two rows, so the third MoveNext fails, and Current stays on the last row.
    EXPECT_TRUE(rows.MoveNext() && rows.MoveNext() && !rows.MoveNext());
    EXPECT_THAT(rows.Current(), ElementsAre(4, 5, 6));

    EXPECT_THROW(table.At("c", "x"), std::out_of_range);
    EXPECT_THROW(table.GetColumnValues(-1), std::out_of_range);
    // The argument is a dimension, so a table of rank 2 accepts 0 and 1.
    EXPECT_THROW(table.GetLength(2), std::out_of_range);
    // Both keys exist, but the list holds one value where two rows need two.
    EXPECT_THROW((BidimensionalArray<int, int, int>({1}, {0, 1}, {0}).At(1, 0)), std::out_of_range) << "too few values";
}

TEST(BidimensionalArrayTest, KeyedByRowNameLoadsTheSameTableAsTheStoredForm) {
    struct Case {
        const char* keyed;
        const char* stored;
    };
    // The second case names "b" before "a" to show that rows keep their written order and are not
    // sorted. The third shows that a table without rows still loads.
    const Case cases[] = {
        {R"({"columns": ["x", "y", "z"], "rows": {"a": [1, 2, 3], "b": [4, 5, 6]}})",
         R"({"innerList": [1, 2, 3, 4, 5, 6], "rank": 2, "rows": ["a", "b"], "columns": ["x", "y", "z"]})"},
        {R"({"columns": ["level0"], "rows": {"b": [7], "a": [8]}})",
         R"({"innerList": [7, 8], "rank": 2, "rows": ["b", "a"], "columns": ["level0"]})"},
        {R"({"columns": ["x"], "rows": {}})", R"({"rank": 2, "columns": ["x"]})"},
    };
    for (const Case& c : cases) {
        const auto keyed = FromJson<BidimensionalArray<int>>(Json::Parse(c.keyed));
        EXPECT_EQ(ToJson(keyed), ToJson(FromJson<BidimensionalArray<int>>(Json::Parse(c.stored)))) << c.keyed;
    }
    // Two tables could also agree by both being wrong, so one value is checked directly: row 1,
    // column 1 is index 4, which holds 5.
    EXPECT_EQ(FromJson<BidimensionalArray<int>>(Json::Parse(cases[0].keyed)).At("b", "y"), 5);
}

TEST(BidimensionalArrayTest, AKeyedRowNeedsANameOfItsOwnAndAValueForEachColumn) {
    struct Case {
        const char* keyed;
        const char* problem;
    };
    // A repeated row name must be reported and not overwrite the earlier row. A row that is no
    // list gets the same message as one of the wrong length, and "rank" belongs to the stored form
    // alone.
    const Case cases[] = {
        {R"({"columns": ["x", "y"], "rows": {"": [1, 2]}})", "expected a row name"},
        {R"({"columns": ["x", "y"], "rows": {"a": [1, 2], "a": [3, 4]}})", R"(the row "a" is given twice)"},
        {R"({"columns": ["x", "y"], "rows": {"a": [1, 2, 3]}})", R"(a list of 2 values for the row "a")"},
        {R"({"columns": ["x", "y"], "rows": {"a": 1}})", R"(a list of 2 values for the row "a")"},
        {R"({"rows": {"a": [1]}})", R"(needs its "columns")"},
        {R"({"rank": 2, "columns": ["x"], "rows": {"a": [1]}})", R"(has no "rank")"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { FromJson<BidimensionalArray<int>>(Json::Parse(c.keyed)); },
                    ThrowsMessage<JsonError>(HasSubstr(c.problem)))
            << c.keyed;
    }
}

TEST(SerializableDictionaryTest, IsStoredAsTwoListsThatMustMatch) {
    using Names = MarrowSerializableDictionary<int, std::string>;
    Names names;
    names[2] = "otter";
    names[7] = "seal";
    // Key and value belong together by position, so lists of unequal length are refused, as is a
    // key given twice.
    EXPECT_EQ(ToJson(names).Dump(), R"({"keys":[2,7],"values":["otter","seal"]})");
    EXPECT_EQ(FromJson<Names>(ToJson(names)), names);
    EXPECT_THAT([] { FromJson<Names>(Json::Parse(R"({"keys": [1, 2], "values": ["a"]})")); },
                ThrowsMessage<std::exception>(HasSubstr("there are 2 keys and 1 values")));
    EXPECT_ANY_THROW(FromJson<Names>(Json::Parse(R"({"keys": [1, 1], "values": ["a", "b"]})")));
}

// The members are declared here and defined below, because the type is still incomplete inside its
// own body.
struct Tide : EnumerationOf<Tide> {
    using EnumerationOf::EnumerationOf;
    static const Tide Low, High;
};
const Tide Tide::Low{0, "Low"};
const Tide Tide::High{3, "High"};

struct Wind : EnumerationOf<Wind> {
    using EnumerationOf::EnumerationOf;
    static const Wind Gale;
};
// Has the same id as Tide::High on purpose, so the test can tell a comparison of type and id from
// one of ids alone.
const Wind Wind::Gale{3, "Gale"};

TEST(EnumerationTest, AStoredCopyEqualsItsMemberAndFindsItsName) {
    const Tide copy = FromJson<Tide>(3);
    EXPECT_TRUE(copy == Tide::High && copy != Tide::Low && copy != Wind::Gale);
    EXPECT_TRUE(FromJson<Tide>("High") == copy);
    EXPECT_EQ(copy.GetHashCode(), Tide::High.GetHashCode());
    EXPECT_THAT(copy.ToString(), testing::EndsWith("Tide, ID: 3, Name: High"));
    // CompareTo looks at the ids alone, so Gale ties with High although the two are not equal.
    EXPECT_EQ(copy.CompareTo(Wind::Gale), 0);
    EXPECT_EQ(Tide::Low.CompareTo(copy), -1);
    // An unknown number loads with an empty name, whereas an unknown name throws.
    EXPECT_EQ(FromJson<Tide>(2).Name(), "");
    EXPECT_THAT(Enumeration::GetMerbersOf<Tide>(), ElementsAre(Tide::Low, Tide::High));
    // The lookup by name respects case and returns null when nothing matches.
    EXPECT_EQ(Enumeration::GetMemberByName<Tide>("high"), nullptr);
    EXPECT_ANY_THROW(FromJson<Tide>("Gale"));
}

struct ChanceTest : CoreTest {
    ChanceTest() { Launch(); }
};

TEST_F(ChanceTest, AShuffleKeepsItsHeadAndAnIntRangeNeverDrawsItsEnd) {
    std::set<std::vector<int>> orders;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        std::vector list{0, 1, 2, 3, 4};
        ListExtensionMethods::Shuffle(list, 2);
        ASSERT_THAT(std::span(list).first(2), ElementsAre(0, 1));
        orders.insert(list);
        drawn.insert(IntRange{1, 3}.GetRandomValue());
    }
    // The first two stay in place, so three elements are free and have 3! = 6 orders. In 100
    // rounds a missing order is very unlikely.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(drawn, ElementsAre(1, 2));
}

TEST_F(ChanceTest, ABagHandsOutAllAndNeverRepeatsAcrossOrders) {
    ShuffledCollection<int> bag(std::vector{1, 2, 3}, true);
    int last = 0;
    for (int round = 0; round < 50; ++round) {
        const std::vector order{bag.GetNextElement(), bag.GetNextElement(), bag.GetNextElement()};
        ASSERT_THAT(order, UnorderedElementsAre(1, 2, 3));
        // Compares this round's first element with the previous round's last, then stores the new
        // last for the next round. The starting 0 is not in the bag, so the first round passes.
        ASSERT_NE(order.front(), std::exchange(last, order.back()));
        ASSERT_EQ(bag.LeftElements(), 0);
    }
    ShuffledCollection<int> lone(std::vector{7}, true);
    // A bag of one has nothing else to offer, so it repeats its element despite the flag: 7 + 7 =
    // 14.
    EXPECT_EQ(lone.GetNextElement() + lone.GetNextElement(), 14);
    EXPECT_THROW(ShuffledCollection<int>(std::vector<int>(), false).GetNextElement(), std::out_of_range);
}

}  // namespace
