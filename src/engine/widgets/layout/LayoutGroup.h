#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/layout/Layout.h"

/// A number for all four sides, or [left, bottom, right, top].
template <>
struct Codec<Arrangement::Padding> : CopiedByValue<Arrangement::Padding> {
    static void Read(Arrangement::Padding& padding, const Json& json, Reader& reader);
    static Json Write(const Arrangement::Padding& padding);
};

/// Places its active child rectangles, and anchors them to its upper left corner. It does so again only when the
/// children, their sizes or its own settings change, so a child may be animated away from its place.
class LayoutGroup : public LayoutController, public SizedContent {
public:
    static void Describe(Schema<LayoutGroup>& s);

    bool Refresh() override;
    Vec2 PreferredSize() override;

    Arrangement::Padding padding;
    /// Where the children gather when there is room to spare.
    TextAlignment alignment = TextAlignment::Center;

protected:
    using Items = std::span<const Arrangement::Item>;

    Vec2 AlignmentFractions() const;

private:
    struct Inputs {
        std::vector<Ref<RectTransform>> children;
        std::vector<Arrangement::Item> items;
        Rect area;

        bool operator==(const Inputs&) const = default;
    };

    virtual Vec2 SizeFor(Items items, Vec2 area) const = 0;
    virtual std::vector<Rect> Arrange(Items items, Vec2 area) const = 0;
    /// Whether the settings differ from those of the previous call.
    virtual bool TakeSettingsChange() = 0;
    /// The axis along which a flexible child grows, if any.
    virtual std::optional<int> FlexibleAxis() const { return std::nullopt; }

    void Gather(Inputs& inputs) const;

    Inputs present;
    Inputs arranged;
};

/// What rows and columns share. Children keep their own sizes, unless stretched or given a `LayoutElement`.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& s);

    float spacing = 0;
    /// Gives each child the full height of a row, or the full width of a column.
    bool stretch = false;

protected:
    explicit LineLayout(bool isRow) : isRow(isRow) {}

private:
    Arrangement::Line Settings() const { return {isRow, padding, spacing, AlignmentFractions(), stretch}; }
    Vec2 SizeFor(Items items, Vec2) const override { return Settings().SizeFor(items); }
    std::vector<Rect> Arrange(Items items, Vec2 area) const override { return Settings().Arrange(items, area); }
    bool TakeSettingsChange() override { return std::exchange(used, Settings()) != Settings(); }
    std::optional<int> FlexibleAxis() const override { return isRow ? 0 : 1; }

    bool isRow;
    Arrangement::Line used;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(true) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(false) {}
};

/// Gives every child the same size. It fills row by row, as many to a row as `columns` says or as fit; with `rows`
/// set it fills column by column.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& s);

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;
    int rows = 0;

private:
    Arrangement::Grid Settings() const { return {padding, cellSize, spacing, AlignmentFractions(), columns, rows}; }
    Vec2 SizeFor(Items items, Vec2 area) const override;
    std::vector<Rect> Arrange(Items items, Vec2 area) const override;
    bool TakeSettingsChange() override { return std::exchange(used, Settings()) != Settings(); }

    Arrangement::Grid used;
};
