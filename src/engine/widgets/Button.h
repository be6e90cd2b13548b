#pragma once

#include "engine/widgets/Control.h"

/// Raises `onClick` when an image or text of its object, or below it, is tapped.
class Button : public Control, public PointerClickHandler {
public:
    static void Describe(Schema<Button>& s);

    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<> onClick;
};
