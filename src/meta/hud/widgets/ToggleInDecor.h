#pragma once

#include "engine/scene/Component.h"

/// Hides its object while the decoration editor is open, and brings it back afterwards. An object that was hidden
/// before stays hidden.
class ToggleInDecor : public Component {
public:
    void OnStart() override;

    /// Each time the decoration transition has covered the screen, into the editor or out of it.
    void ToggleObject();

private:
    bool wasActive = false;
};
