/*
 * Moves and sizes its object over a target again at every showing and every late tick, so it needs
 * no notice when the target moves. The target is kept between frames and searched for by path only
 * once it is missing or inactive.
 */
#include "tutorial/ui/HandOnTarget.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Widget.h"
#include "tutorial/ui/ScreenPlacement.h"

namespace {

// "Shop/Cell[1]" starts at the object named Shop, passes over its first active child named Cell
// and returns the second. A step without a match ends the walk with nothing.
Ref<GameObject> FindByPath(std::string_view path) {
    const std::vector<std::string> names = Strings::Split(path, '/');
    if (names.empty()) return nullptr;
    Ref<GameObject> found = FindObjectNamed(names.front());
    for (std::size_t at = 1; found && at < names.size(); ++at) {
        // "Cell[1]" is the second active child of that name, as copies of one template are named alike.
        std::string_view name = names[at];
        int skip = 0;
        // The suffix counts as an index only if all of it is a number of zero or more; "Cell[x]"
        // stays a plain name.
        if (const std::size_t open = name.rfind('['); open != std::string_view::npos && name.ends_with(']')) {
            const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
            int index = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (error == std::errc() && end == digits.data() + digits.size() && index >= 0) {
                skip = index;
                name = name.substr(0, open);
            }
        }
        Ref<GameObject> next;
        for (const Ref<GameObject>& child : found->Children()) {
            if (child->Name() != name || !child->ActiveInHierarchy()) continue;
            if (skip-- == 0) {
                next = child;
                break;
            }
        }
        found = next;
    }
    return found;
}

}  // namespace

void HandOnTarget::Describe(Schema<HandOnTarget>& s) {
    s.Field("target", &HandOnTarget::target);
    s.Field("targetPath", &HandOnTarget::targetPath);
    s.Field("padding", &HandOnTarget::padding);
    s.Field("size", &HandOnTarget::size);
}

void HandOnTarget::OnShown() {
    Follow();
}

void HandOnTarget::LateTick() {
    Follow();
}

Ref<GameObject> HandOnTarget::Target() {
    // A failed search leaves `target` empty, so the next call searches again.
    if ((!target || !target->ActiveInHierarchy()) && !targetPath.empty()) target = FindByPath(targetPath);
    return target && target->ActiveInHierarchy() ? target : nullptr;
}

void HandOnTarget::Follow() {
    const Ref<GameObject> found = Target();
    const Ref<Cutout> mask = GetComponent<Cutout>();
    // Set ahead of the early returns, so that losing the target also stops the mask from catching
    // taps.
    if (mask) mask->raycastTarget = static_cast<bool>(found);
    if (!found) return;
    const Ref<GameObject> parent = Owner().Parent();
    if (!parent) return;
    const Rect bounds = ScreenPlacement::ToLocal(*parent, ScreenPlacement::BoundsOf(*found));
    Owner().SetLocalPosition(bounds.Center());
    if (RectTransform* rect = Owner().Rectangle()) {
        // `size` wins only when both its sides are positive. Otherwise padding counts on both
        // sides: a 100 by 40 target with padding (10, 5) gives 120 by 50.
        const bool fixedSize = size.x > 0 && size.y > 0;
        rect->SetSize(fixedSize ? size : bounds.size + padding * 2.0f);
    }
}
