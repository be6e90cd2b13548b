#pragma once

#include "engine/scene/Component.h"

/// The wipe into and out of the decoration editor. Its two clips end in `OnEnterEnd` and `OnExitEnd`.
class TransitionObject : public Component {
public:
    using TransitionHandler = Event<>;

    static void Describe(Schema<TransitionObject>& s);
    static inline PerApp<TransitionHandler> OnDecorToggled;

    /// The screen is covered, so the view changes now.
    void OnEnterEnd();
    void OnExitEnd();

private:
    std::vector<Ref<GameObject>> objectsToToggle;
};
