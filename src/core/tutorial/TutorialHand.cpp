/*
 * Finds tutorial hands by path and aims each one found at the target.
 */
#include "core/tutorial/TutorialHand.h"

#include "engine/scene/GameObject.h"

void TutorialHand::AimAll(const std::vector<std::string>& paths, Ref<RectTransform> target) {
    for (const std::string& path : paths) {
        const std::size_t slash = path.find('/');
        const Ref<GameObject> top = FindObjectNamed(path.substr(0, slash));
        // "A/B/C" finds "A" in the scene and then "B/C" below it; a path without a slash names the
        // hand itself.
        const Ref<GameObject> hand = top && slash != std::string::npos ? top->Find(path.substr(slash + 1)) : top;
        if (const Ref<TutorialHand> mask = hand ? hand->GetComponent<TutorialHand>() : nullptr)
            mask->SetSpecificRect(target);
    }
}
