/*
 * Works out what a player can see, under which path, and whether a tap would reach it. A `Survey`
 * first marks what is drawn on the screen, then walks the tree of objects to give paths and drop
 * whatever shows nothing. `Matching` keeps the paths asked for and only then fills in `tappable`
 * and `components`. Every call surveys afresh, so a result describes the moment of the call and
 * goes stale once a frame runs.
 */
#include "app/driver/Sight.h"

#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/HitTest.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Canvas.h"

namespace {

/// Works out, for one moment, where on the screen each object is.
class Survey {
public:
    explicit Survey(const std::vector<DrawItem>& order) {
        for (const DrawItem& item : order) {
            if (item.screenBounds) Mark(*item.drawable, *item.screenBounds);
            if (const auto* canvas = dynamic_cast<const Canvas*>(item.drawable)) {
                canvas->VisitGraphics(std::bind_front(&Survey::MarkGraphic, this));
            }
        }
        // Must follow the loop, since the walk looks up the finished `marks`.
        VisitChildren(WorldRoot(), "");
    }

    /// With `components` and `tappable` still to fill in.
    std::vector<SeenObject> seen;

private:
    void MarkGraphic(const Graphic& graphic, const WidgetState& state) {
        // A clear image that takes taps is a tap area or a blocker, and matters to the player as much as a picture.
        const bool paints = state.tint.a > 0 && graphic.color.a > 0;
        if (!paints && !(graphic.raycastTarget && state.takesTaps)) return;
        const Rect bounds = state.toScreen.Bounds(graphic.LocalRect());
        // A graphic wholly outside its clip ends up with an empty rectangle, which `Mark` drops.
        Mark(const_cast<Graphic&>(graphic), state.clip ? bounds.Intersection(*state.clip) : bounds);
    }

    void Mark(Component& showing, const Rect& bounds) {
        // Cutting to the screen keeps the centre, where taps go, in view. On a screen 1000 wide, a
        // picture from 900 to 1100 becomes 900 to 1000, with its centre at 950 and not on the
        // edge.
        const Rect inView = bounds.Intersection(Service<Screen>().Bounds());
        if (inView.IsEmpty()) return;
        SeenObject& mark = marks[&showing.Owner()];
        // Of a picture and a collider on one object, the collider is where a tap must go.
        if (mark.rect.IsEmpty() || dynamic_cast<Collider*>(&showing)) mark.rect = inView;
        // Fields are found by name and type, so any component with a string `text` counts,
        // whatever its class.
        if (const auto* text = FindField(showing, "text").As<std::string>()) mark.text = *text;
        const auto* sprite = FindField(showing, "sprite").As<Ref<Sprite>>();
        if (sprite && *sprite) mark.sprite = (*sprite)->AssetPath();
    }

    /// Gives the rectangle around all that the children show.
    std::optional<Rect> VisitChildren(const GameObject& parent, const std::string& prefix) {
        std::optional<Rect> around;
        // Hidden namesakes count too, so that a path does not change when a sibling is shown.
        std::unordered_map<std::string_view, int> namesakes;
        for (const auto& child : parent.OwnedChildren()) {
            const int earlier = namesakes[child->Name()]++;
            if (!child->ActiveInHierarchy()) continue;
            // Three children named "Row" become "Row", "Row[1]" and "Row[2]".
            const std::string path = prefix + child->Name() + (earlier > 0 ? fmt::format("[{}]", earlier) : "");
            if (const std::optional<Rect> rect = Visit(*child, path)) around = around ? around->Union(*rect) : rect;
        }
        return around;
    }

    std::optional<Rect> Visit(GameObject& object, const std::string& path) {
        // An index and not a reference, because visiting the children appends to `seen` and may
        // move its elements. Taking the place first also lists parents before their children.
        const std::size_t slot = seen.size();
        const auto mark = marks.find(&object);
        const bool showsItself = mark != marks.end();
        seen.push_back(showsItself ? mark->second : SeenObject{});
        const std::optional<Rect> below = VisitChildren(object, path + '/');
        if (!showsItself && !below) {
            // Children that show nothing have removed their own entries by now, so the last one is
            // this object's.
            seen.pop_back();
            return std::nullopt;
        }
        SeenObject& entry = seen[slot];
        entry.object = &object;
        entry.path = path;
        // A mere holder gets the rectangle around its children, while an object that shows
        // something keeps its own. The parent is told the union of both.
        if (!showsItself) entry.rect = *below;
        return below ? entry.rect.Union(*below) : entry.rect;
    }

    std::unordered_map<const GameObject*, SeenObject> marks;
};

bool EndsInNames(std::string_view path, std::string_view ending) {
    if (ending.empty() || path == ending) return true;
    // "Buy" fits "Shop/Buy" but not "Shop/QuickBuy". Equal strings have returned above, so the
    // path is longer than the ending here and the index cannot wrap below zero.
    return path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/';
}

bool IsTappable(const SeenObject& seen, const HitTest::Targets& targets) {
    if (!EventSystem::Current()) return false;
    const Ref<GameObject> receiver = targets.TapReceiverAt(seen.rect.Center());
    if (!receiver) return false;
    // The tap also counts when it goes to the object that handles clicks or presses for this one,
    // so a label on a button can be tappable.
    return receiver == seen.object || receiver == FindHandler<PointerClickHandler>(seen.object) ||
           receiver == FindHandler<PointerDownHandler>(seen.object);
}

}  // namespace

std::vector<SeenObject> Sight::Matching(std::string_view pathEnding) {
    const std::vector<DrawItem> order = DrawOrder();
    std::vector<SeenObject> matches = Survey(order).seen;
    // Filtering comes before the tap tests, so only the objects asked for cost one. An empty
    // ending keeps them all.
    std::erase_if(matches, [&](const SeenObject& seen) { return !EndsInNames(seen.path, pathEnding); });
    // Uses the same draw order as the survey, so what is seen and what takes taps belong to the
    // same moment.
    const HitTest::Targets targets(order);
    for (SeenObject& seen : matches) {
        seen.tappable = IsTappable(seen, targets);
        for (const auto& component : seen.object->OwnedComponents()) {
            seen.components.push_back(component->GetTypeInfo().name);
        }
    }
    return matches;
}

bool Sight::ShowsText(std::string_view part) {
    return std::ranges::any_of(Survey(DrawOrder()).seen, [&](const SeenObject& seen) {
        return seen.text && Strings::Contains(*seen.text, part);
    });
}

std::string Sight::WhyNotTappable(const SeenObject& seen) {
    if (!EventSystem::Current()) return "nothing can be tapped, as no EventSystem is shown";
    // Asks about the same centre as `IsTappable`, so the message names whatever got in the way
    // there.
    if (const Ref<GameObject> receiver = HitTest::TapReceiverAt(seen.rect.Center())) {
        return fmt::format("a tap at \"{}\" would go to \"{}\"", seen.path, receiver->Path());
    }
    return fmt::format("nothing takes a tap at \"{}\"", seen.path);
}
