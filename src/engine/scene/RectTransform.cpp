/*
 * Derives size, corners and anchor point from the parent's rectangle on each call, which climbs
 * through the parents as needed; nothing is cached, so a change above shows at once.
 */
#include "engine/scene/RectTransform.h"

void RectTransform::Describe(Schema<RectTransform>& s) {
    s.Field("anchorMin", &RectTransform::anchorMin);
    s.Field("anchorMax", &RectTransform::anchorMax);
    s.Field("pivot", &RectTransform::pivot);
    s.Field("size", &RectTransform::sizeDelta);
}

Vec2 RectTransform::Size() const {
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().size * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parentRect = ParentRect();
    // With a parent spanning -100 to 100, anchors 0 and 1 and a pivot of 0.25, this gives -100 +
    // 200 * 0.25 = -50.
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent().Get();
    return parent && parent->Rectangle() ? parent->Rectangle()->LocalRect() : Rect();
}
