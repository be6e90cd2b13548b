/*
 * Turns an expanded Json tree into game objects. Build makes an object with its rectangle and
 * components and calls itself for the children, so one builder gathers the components of the whole
 * tree in a shared list, with pointers to their Json. ReadFields then fills those components in,
 * and so has to follow the outermost Build.
 */
#include "engine/assets/TreeBuilder.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

// Anchors run from 0 to 1 along x and y, with y upwards. An axis stretches where min and max
// differ: "fill-x" spans 0 to 1 in x and sits at 0.5 in y.
const AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

void ApplyAnchor(RectTransform& rect, const Json& name, const Reader& reader) {
    const auto preset = std::ranges::find(kAnchorPresets, name.AsString(), &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets)) return reader.Expected(name, "an anchor such as \"top-left\" or \"fill\"");
    rect.anchorMin = preset->min;
    rect.anchorMax = preset->max;
}

/// Margins count only along the axes in which the rectangle stretches.
void ApplyMargins(RectTransform& rect, const Json& json, const Reader& reader) {
    const Json::Array sides = json.IsNumber() ? Json::Array(4, json) : json.Items();
    if (sides.size() != 4) return reader.Expected(json, "a number or [left, bottom, right, top]");
    // Starts from the present offsets, so that an axis that does not stretch keeps its own.
    Vec2 min = rect.OffsetMin();
    Vec2 max = rect.OffsetMax();
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.anchorMin[axis] == rect.anchorMax[axis]) continue;
        // With [10, 20, 30, 40] on "fill", min becomes (10, 20) and max (-30, -40): right and top
        // are negated, as they go inwards from the far anchor.
        min[axis] = sides[axis].AsFloat();
        max[axis] = -sides[axis + 2].AsFloat();
    }
    rect.SetOffsets(min, max);
}

}  // namespace

std::unique_ptr<GameObject> TreeBuilder::Build(const Json& node) {
    auto object = MakeObject<GameObject>();
    Reader reader(assets);
    reader.ReadObject(*object, node, {"rect", "components", "children"});

    const Json& components = node["components"];
    const Json& children = node["children"];
    if (!components.IsNull() && !components.IsObject()) reader.Expected(components, "components by type name");
    if (!children.IsNull() && !children.IsArray()) reader.Expected(children, "a list of objects");

    if (!node["rect"].IsNull()) AddRectangle(*object, node["rect"]);
    for (const auto& [key, fields] : components.Entries()) AddComponent(*object, key, fields);
    for (const Json& child : children.Items()) object->AttachChild(Build(child));
    return object;
}

void TreeBuilder::ReadFields() {
    // Empties the list, so that a second call does not read the same fields again.
    for (const auto& [component, fields] : std::exchange(unread, {})) {
        Reader reader(assets, &component->Owner());
        reader.ReadObject(*component, *fields, {"enabled"});
        if (const Json& enabled = (*fields)["enabled"]; !enabled.IsNull())
            Codec<bool>::Read(component->enabled, enabled, reader);
    }
}

void TreeBuilder::AddComponent(GameObject& object, std::string_view key, const Json& fields) {
    if (fields.IsNull()) return;
    // "Image" and "Image#2" both ask for an Image, so one object can hold several although its
    // keys must differ.
    const std::string_view type = key.substr(0, key.find('#'));
    if (auto made = Reader(assets).Create(type, TypeTest::For<Component>(), fields)) {
        // The cast relies on the type test given to Create, which asks for a component.
        Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        unread.emplace_back(&component, &fields);
    }
}

void TreeBuilder::AddRectangle(GameObject& object, const Json& json) {
    object.Attach(MakeObject<RectTransform>());
    RectTransform& rect = *object.Rectangle();
    Reader reader(assets);
    if (json.IsString()) return ApplyAnchor(rect, json, reader);
    if (!json.IsObject()) return Codec<Vec2>::Read(rect.sizeDelta, json, reader);

    if (!json["anchor"].IsNull()) ApplyAnchor(rect, json["anchor"], reader);
    reader.ReadObject(rect, json, {"anchor", "margins"});
    // Margins come last, because ApplyMargins compares the anchors to see which axes stretch, and
    // replaces the offsets that the earlier steps left on those.
    if (!json["margins"].IsNull()) ApplyMargins(rect, json["margins"], reader);
}
