#pragma once

#include "engine/scene/Component.h"

/// Marks the place from which positioned sounds are heard. Sound plays without one too.
class AudioListener : public Component {
public:
    /// Multiplies every sound.
    static inline PerApp<float> volume{1};
    /// While set, every sound is silent and keeps its place.
    static inline PerApp<bool> pause;

    /// The one that was shown last.
    static Ref<AudioListener> Current() { return *current; }

    void OnShown() override { *current = this; }

private:
    static inline PerApp<Ref<AudioListener>> current;
};
