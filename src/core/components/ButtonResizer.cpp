/*
 * Adds a stretched, clear image as a child of the button when the component is created.
 */
#include "core/components/ButtonResizer.h"

#include "engine/widgets/Image.h"

void ButtonResizer::Describe(Schema<ButtonResizer>& s) {
    s.Field("scaleMutiplier", &ButtonResizer::scaleMutiplier);
    s.Field("rectTransform", &ButtonResizer::rectTransform);
}

void ButtonResizer::OnCreate() {
    // A transform set in data wins; otherwise the component's own object supplies it.
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    const Ref<GameObject> area = GameObject::Create("ResizedButton", &Owner());
    const Ref<RectTransform> rect = area->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With stretched anchors this is added to the parent's size: a width of 100 and a multiplier
    // of 1 give 50, so 25 on each side.
    rect->sizeDelta = rectTransform->Size() * scaleMutiplier * 0.5f;
    area->AddComponent<Image>()->color = kClear;
}
