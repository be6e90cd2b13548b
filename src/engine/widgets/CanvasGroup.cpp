/*
 * Puts a group's alpha and tap blocking into the state that is handed down the tree, while
 * controls ask about interaction separately, by looking upwards.
 */
#include "engine/widgets/CanvasGroup.h"

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
    s.Field("alpha", &CanvasGroup::alpha);
    s.Field("interactable", &CanvasGroup::interactable);
    s.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // One enabled group that is not interactable is enough to forbid it; disabled groups do not
    // count.
    return std::ranges::all_of(object.GetComponentsInParent<CanvasGroup>(),
                               [](const Ref<CanvasGroup>& group) { return group->interactable || !group->Enabled(); });
}

void CanvasGroup::Affect(WidgetState& state) const {
    // Multiplying lets nested groups add up: 0.5 within 0.5 gives 0.25.
    state.tint.a *= Clamp01(alpha);
    state.takesTaps = state.takesTaps && blocksRaycasts;
}
