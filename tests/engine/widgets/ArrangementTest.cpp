/*
 * Works out rectangles for rows, columns and grids from plain sizes, with no widgets involved.
 * Each test compares the size a layout asks for, or the places it gives its items, with sums that
 * can be done by hand.
 */
#include "engine/widgets/layout/Arrangement.h"

#include <gmock/gmock.h>

using namespace Arrangement;
using testing::ElementsAre;

TEST(Arrangement, ARowGathersItsItemsOrSharesOutTheSpareRoom) {
    const Line row{.padding = {10, 0, 10, 0}, .spacing = 5};
    std::vector<Item> items{{{20, 10}}, {{30, 20}}};
    // 10 + 20 + 5 + 30 + 10 makes 75, and the height is that of the tallest item.
    EXPECT_EQ(row.SizeFor(items), Vec2(75, 20));
    // The 20 units to spare are split evenly, so the first item starts at 10 + 10.
    EXPECT_THAT(row.Arrange(items, {95, 40}), ElementsAre(Rect{{20, 15}, {20, 10}}, Rect{{45, 10}, {30, 20}}));

    items[0].flexible = 1;
    // Now the flexible item takes all 20 and grows from 20 to 40.
    EXPECT_THAT(row.Arrange(items, {95, 40}), ElementsAre(Rect{{10, 15}, {40, 10}}, Rect{{55, 10}, {30, 20}}));
}

TEST(Arrangement, AColumnRunsDownFromTheTop) {
    const Line column{.isRow = false, .padding = {2, 0, 2, 4}, .spacing = 6, .align = {0, 1}, .stretch = true};
    const std::vector<Item> items{{{20, 10}}, {{30, 20}}};
    // The last padding value is the top one: 100 - 4 - 10 puts the first item at 86, and 86 - 6 -
    // 20 the second at 60.
    EXPECT_THAT(column.Arrange(items, {50, 100}), ElementsAre(Rect{{2, 86}, {46, 10}}, Rect{{2, 60}, {46, 20}}));
}

TEST(Arrangement, AGridWrapsAtItsWidthOrFillsItsRowsColumnByColumn) {
    Grid grid{.cellSize = {10, 10}, .spacing = {2, 2}, .align = {0, 1}};
    EXPECT_EQ(grid.SizeFor(4, 34), Vec2(34, 22));
    // A width too small for one cell still gives one column.
    EXPECT_EQ(grid.SizeFor(2, 1), Vec2(10, 22));
    EXPECT_EQ(grid.Arrange(4, {34, 50})[3].min, Vec2(0, 28));

    grid.rows = 2;
    EXPECT_EQ(grid.SizeFor(5, 0), Vec2(34, 22));
    // With two rows set, items fill downwards first, so the third opens the second column at the
    // top.
    EXPECT_EQ(grid.Arrange(5, {34, 22})[2].min, Vec2(12, 12));
    EXPECT_TRUE(grid.Arrange(0, {34, 22}).empty());
}
