#pragma once

#include "engine/scene/Component.h"

/// Fits its rectangle to the part of the screen that no notch or rounded corner covers.
class SafeArea : public Component {
public:
    void OnStart() override { ApplySafeArea(); }
    void ApplySafeArea();
};
