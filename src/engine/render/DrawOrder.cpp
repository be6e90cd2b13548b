/*
 * Walks the object tree once, parents before children, and gathers what the view can show. Kept
 * drawables go into a flat list of items, while a tree of nodes holds their sort keys, with a
 * sorting group as a node that has members. Flattening then sorts each level by itself and moves
 * the items out in that order, so nothing from outside can come between a group's members.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/SpriteMask.h"

#include <limits>
#include <tuple>

namespace {

/// A drawable, or a group with all that it holds.
struct Node {
    // Compared from left to right: overlays come last, then layer, order and nearness decide.
    std::tuple<bool, SortingLayer, int, float> key;
    /// For a drawable, its index among the items found.
    std::optional<std::size_t> item;
    std::vector<Node> members;
};

/// What an object takes from its parents.
struct Inherited {
    Affine world;
    int layer = 0;
    bool isOverlay = false;
};

class Collector {
public:
    explicit Collector(const View& view) : view(view) {}

    std::vector<DrawItem> Run() {
        std::vector<Node> top;
        Visit(WorldRoot(), {}, top);
        std::vector<DrawItem> order;
        order.reserve(items.size());
        Flatten(top, order);
        return order;
    }

private:
    void Visit(const GameObject& object, Inherited place, std::vector<Node>& nodes) {
        place.world = place.world * object.LocalMatrix();
        if (object.Layer() != 0) place.layer = object.Layer();

        // Masks pile up on the way down and are cut back to this count at the end, so they reach
        // this object and its descendants but not its siblings.
        const std::size_t outerMasks = masks.size();
        const SortingGroup* group = nullptr;
        drawables.clear();
        // All components are read before any drawable is added, so a group, mask or overlay counts
        // wherever it stands among them.
        for (const auto& component : object.OwnedComponents()) {
            if (!component->IsShown()) continue;
            const TypeInfo* type = &component->GetTypeInfo();
            if (type == groupType) {
                group = static_cast<const SortingGroup*>(component.get());
            } else if (type == maskType) {
                masks.push_back(static_cast<const SpriteMask*>(component.get()));
            } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
                place.isOverlay = place.isOverlay || drawable->IsOverlay();
                drawables.push_back(drawable);
            }
        }

        // The reference into the new node holds because everything below is added to its members,
        // and this list does not grow until the visit ends.
        std::vector<Node>& into = group ? nodes.emplace_back(NodeFor(*group, place)).members : nodes;
        // This must finish before the children are visited, as each visit clears the shared list.
        for (Drawable* drawable : drawables) Add(*drawable, place, into);
        for (const auto& child : object.OwnedChildren()) {
            if (child->ActiveInHierarchy()) Visit(*child, place, into);
        }
        masks.resize(outerMasks);
    }

    void Add(Drawable& drawable, const Inherited& place, std::vector<Node>& nodes) {
        const bool isInView = place.isOverlay ? view.showsOverlays : view.ShowsLayer(place.layer);
        if (!isInView || !drawable.HasPicture()) return;
        const Affine toScreen = place.isOverlay ? place.world : view.worldToScreen * place.world;
        std::optional<Rect> bounds = drawable.LocalBounds();
        if (bounds) bounds = toScreen.Bounds(*bounds);
        // Without bounds there is nothing to test, so the drawable stays in.
        if (bounds && bounds->Intersection({{0, 0}, view.size}).IsEmpty()) return;

        nodes.emplace_back(NodeFor(drawable, place)).item = items.size();
        items.push_back({&drawable, toScreen, bounds, place.isOverlay, masks});
    }

    static Node NodeFor(const Sorted& sorted, const Inherited& place) {
        const float y = place.world.origin.y;
        // A y of 1 gives -1 and a y of 3 gives -3, so the lower object sorts later and is drawn on
        // top. NaN is kept out because it has no place in an ordering.
        const float nearness = sorted.sortByY && !std::isnan(y) ? -y : std::numeric_limits<float>::lowest();
        return {{place.isOverlay, sorted.sortingLayer, sorted.sortingOrder, nearness}};
    }

    void Flatten(std::vector<Node>& nodes, std::vector<DrawItem>& order) {
        // The sort must be stable: equal keys keep the order of the tree.
        if (!std::ranges::is_sorted(nodes, {}, &Node::key)) std::ranges::stable_sort(nodes, {}, &Node::key);
        for (Node& node : nodes) {
            if (node.item) order.push_back(std::move(items[*node.item]));
            Flatten(node.members, order);
        }
    }

    const View& view;
    const TypeInfo* const groupType = &TypeOf<SortingGroup>();
    const TypeInfo* const maskType = &TypeOf<SpriteMask>();
    std::vector<DrawItem> items;
    std::vector<const SpriteMask*> masks;
    /// Those of the object being visited; a member only to keep its memory.
    std::vector<Drawable*> drawables;
};

}  // namespace

std::vector<DrawItem> DrawOrder(const View& view) {
    return Collector(view).Run();
}
