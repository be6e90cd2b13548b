#pragma once

#include "engine/scene/RectTransform.h"

/// Enlarges a button's tap area with an unseen child.
class ButtonResizer : public Component {
public:
    static void Describe(Schema<ButtonResizer>& s);

    void OnCreate() override;

private:
    /// The area reaches beyond each edge by a quarter of the button's size times this.
    float scaleMutiplier = 1;
    Ref<RectTransform> rectTransform;
};
