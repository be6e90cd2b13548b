#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

/// The arithmetic of rows, columns and grids. Rectangles are measured from the lower left corner of the area.
namespace Arrangement {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
};

struct Item {
    Vec2 size;
    /// The item's share of the room that is left over along the line.
    float flexible = 0;

    bool operator==(const Item&) const = default;
};

/// A row runs left to right, a column top to bottom.
struct Line {
    bool isRow = true;
    Padding padding;
    float spacing = 0;
    /// Where the items gather: (0, 1) is the upper left, (0.5, 0.5) the centre.
    Vec2 align{0.5f, 0.5f};
    /// Gives every item the full breadth of the line.
    bool stretch = false;

    Vec2 SizeFor(std::span<const Item> items) const;
    std::vector<Rect> Arrange(std::span<const Item> items, Vec2 area) const;
    bool operator==(const Line&) const = default;
};

/// Fills row by row from the upper left; with `rows` set, column by column. With neither count set, a row holds as
/// many cells as fit.
struct Grid {
    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Vec2 align{0.5f, 1};
    int columns = 0;
    int rows = 0;

    Vec2 SizeFor(int count, float width) const;
    std::vector<Rect> Arrange(int count, Vec2 area) const;
    bool operator==(const Grid&) const = default;

private:
    /// Columns and rows in use.
    glm::ivec2 Shape(int count, float width) const;
};

}  // namespace Arrangement
