/*
 * Computes sizes and places for lines and grids from plain numbers, without touching any object.
 * SizeFor gives the room that the content wants, padding included, and Arrange subtracts it from
 * the area to learn what is spare. Places come back in the order of the items.
 */
#include "engine/widgets/layout/Arrangement.h"

namespace Arrangement {
namespace {

/// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.01f;

// For counts from zero and a positive divisor: 7 by 3 gives (7 + 2) / 3 = 3.
int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

Vec2 Line::SizeFor(std::span<const Item> items) const {
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;
    Vec2 size;
    for (const Item& item : items) {
        size[along] += item.size[along];
        size[across] = std::max(size[across], item.size[across]);
    }
    // The check keeps the unsigned size() - 1 from wrapping round when there are no items.
    if (!items.empty()) size[along] += spacing * static_cast<float>(items.size() - 1);
    return size + padding.Total();
}

std::vector<Rect> Line::Arrange(std::span<const Item> items, Vec2 area) const {
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;
    const Rect inner{{padding.left, padding.bottom}, area - padding.Total()};

    float shares = 0;
    for (const Item& item : items) shares += item.flexible;
    const float spare = area[along] - SizeFor(items)[along];
    const float perShare = shares > 0 && spare > 0 ? spare / shares : 0;
    // Flexible items use up all positive spare room, which leaves 0 here. Without them a row 300
    // wide with two items of 100 and a spacing of 10 has 90 to spare; centred, it starts at 45. A
    // negative spare makes the line stick out according to the alignment.
    float travelled = (spare - perShare * shares) * (isRow ? align.x : 1 - align.y);

    std::vector<Rect> places;
    places.reserve(items.size());
    for (const Item& item : items) {
        Rect& place = places.emplace_back(Rect{{}, item.size});
        place.size[along] += item.flexible * perShare;
        if (stretch) place.size[across] = inner.size[across];
        // Positions grow upwards but a column runs down, so its items are measured back from the
        // top edge.
        place.min[along] = isRow ? inner.min.x + travelled : inner.Max().y - travelled - place.size.y;
        place.min[across] = inner.min[across] + (inner.size[across] - place.size[across]) * align[across];
        travelled += place.size[along] + spacing;
    }
    return places;
}

Vec2 Grid::SizeFor(int count, float width) const {
    if (count == 0) return padding.Total();
    return Vec2(Shape(count, width)) * (cellSize + spacing) - spacing + padding.Total();
}

std::vector<Rect> Grid::Arrange(int count, Vec2 area) const {
    const glm::ivec2 shape = Shape(count, area.x);
    const Vec2 spare = area - SizeFor(count, area.x);
    const Vec2 first{padding.left + spare.x * align.x, area.y - padding.top - spare.y * (1 - align.y) - cellSize.y};
    const Vec2 step = (cellSize + spacing) * Vec2(1, -1);

    std::vector<Rect> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        // With rows set to 2 and five cells the shape is 3 by 2, and cell 3 lands in column 1, row
        // 1.
        const Vec2 cell = rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
        places.push_back({first + cell * step, cellSize});
    }
    return places;
}

glm::ivec2 Grid::Shape(int count, float width) const {
    if (rows > 0) return {DivideRoundingUp(count, rows), std::min(count, rows)};
    // A row of n cells has n - 1 gaps, so one more spacing is added before dividing: for a width
    // of 320, cells of 100 and gaps of 10, 330 / 110 gives 3.
    const float room = width - padding.Total().x + spacing.x + kFitTolerance;
    const int fitting = static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    return {std::min(count, perRow), DivideRoundingUp(count, perRow)};
}

}  // namespace Arrangement
