#pragma once

#include "engine/render/Screen.h"

/// Picks the value for the screen's shape: squarer than 3:2, 1.9:1 or longer, or anything between.
template <class T>
T ForScreenShape(T tablet, T usual, T longScreen) {
    const float ratio = Service<Screen>().Aspect();
    if (ratio < 1.5f) return tablet;
    return ratio >= 1.9f ? longScreen : usual;
}
