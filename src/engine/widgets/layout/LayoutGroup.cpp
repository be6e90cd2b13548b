/*
 * Turns child objects into the items that the Arrangement code works on, and writes the resulting
 * rectangles back to them. Refresh gathers the children, compares them with the snapshot taken
 * after the last arrangement and stops if neither they nor the settings differ. PreferredSize uses
 * the same gathering, so a ContentFitter on the same object sees the same items.
 */
#include "engine/widgets/layout/LayoutGroup.h"

void Codec<Arrangement::Padding>::Read(Arrangement::Padding& padding, const Json& json, Reader& reader) {
    // A lone number is repeated for the four sides; a list of another length is reported and
    // leaves the padding as it was.
    const Json::Array sides = json.IsNumber() ? Json::Array(4, json) : json.Items();
    if (sides.size() != 4) return reader.Expected(json, "a number or [left, bottom, right, top]");
    padding = {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
}

Json Codec<Arrangement::Padding>::Write(const Arrangement::Padding& padding) {
    return Json::Array{padding.left, padding.bottom, padding.right, padding.top};
}

void LayoutGroup::Describe(Schema<LayoutGroup>& s) {
    s.Field("padding", &LayoutGroup::padding);
    s.Field("alignment", &LayoutGroup::alignment);
}

bool LayoutGroup::Refresh() {
    Gather(present);
    // TakeSettingsChange stays on the left because it also stores the current settings. Skipped by
    // the short circuit, it would report the same change again at the next call.
    if (!TakeSettingsChange() && present == arranged) return false;

    const std::vector<Rect> places = Arrange(present.items, present.area.size);
    for (std::size_t i = 0; i < places.size(); ++i) {
        RectTransform& child = *present.children[i];
        child.anchorMin = child.anchorMax = {0, 1};
        child.sizeDelta = places[i].size;
        // The local position is that of the pivot, not of the corner: a place that starts at 10
        // and is 40 wide puts a pivot of 0.5 at 10 + 20 = 30 from the area's left edge.
        child.Owner().SetLocalPosition(present.area.min + places[i].min + places[i].size * child.pivot);
    }
    // Gathered again because the loop has just resized the children. Compared with the sizes from
    // before, a stretched child would look changed at the next call.
    Gather(arranged);
    return true;
}

Vec2 LayoutGroup::PreferredSize() {
    Gather(present);
    return SizeFor(present.items, present.area.size);
}

Vec2 LayoutGroup::AlignmentFractions() const {
    const int index = static_cast<int>(alignment);
    // Relies on the alignments being numbered row by row from the upper left: 0 gives (0, 1), 4
    // gives (0.5, 0.5) and 8 gives (1, 0).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void LayoutGroup::Gather(Inputs& inputs) const {
    inputs.children.clear();
    inputs.items.clear();
    inputs.area = Owner().Rectangle() ? Owner().Rectangle()->LocalRect() : Rect();
    for (const auto& child : Owner().OwnedChildren()) {
        if (!child->ActiveSelf() || !child->Rectangle()) continue;
        Arrangement::Item item{child->Rectangle()->Size()};
        if (const Ref<LayoutElement> element = child->GetComponent<LayoutElement>(); element && element->Enabled()) {
            if (element->ignoreLayout) continue;
            item.flexible = element->flexible;
            // Its present length is only what it was given last time.
            if (item.flexible > 0 && FlexibleAxis()) item.size[*FlexibleAxis()] = 0;
            // Comes after the reset above, so a flexible child with a preferred length grows from
            // that length instead of from 0.
            if (element->preferredWidth >= 0) item.size.x = element->preferredWidth;
            if (element->preferredHeight >= 0) item.size.y = element->preferredHeight;
        }
        // Both lists grow together, as Refresh matches places to children by index.
        inputs.children.emplace_back(child->Rectangle());
        inputs.items.push_back(item);
    }
}

void LineLayout::Describe(Schema<LineLayout>& s) {
    s.Extends<LayoutGroup>();
    s.Field("spacing", &LineLayout::spacing);
    s.Field("stretch", &LineLayout::stretch);
}

void GridLayout::Describe(Schema<GridLayout>& s) {
    s.Extends<LayoutGroup>();
    s.Field("cellSize", &GridLayout::cellSize);
    s.Field("spacing", &GridLayout::spacing);
    s.Field("columns", &GridLayout::columns);
    s.Field("rows", &GridLayout::rows);
}

Vec2 GridLayout::SizeFor(Items items, Vec2 area) const {
    return Settings().SizeFor(static_cast<int>(items.size()), area.x);
}

std::vector<Rect> GridLayout::Arrange(Items items, Vec2 area) const {
    return Settings().Arrange(static_cast<int>(items.size()), area);
}
