/*
 * Searches the tree one level at a time and stops after the first level that yields a match;
 * `root` itself is not tested.
 */
#include "engine/scene/ShallowestNamed.h"

#include <utility>

std::vector<GameObject*> ShallowestNamed(GameObject& root, std::string_view name) {
    std::vector<GameObject*> level{&root};
    std::vector<GameObject*> found;
    while (found.empty() && !level.empty()) {
        for (GameObject* parent : std::exchange(level, {})) {
            for (const auto& child : parent->OwnedChildren()) {
                (child->Name() == name ? found : level).push_back(child.get());
            }
        }
    }
    return found;
}
