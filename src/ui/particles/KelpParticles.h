#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// The restaurant's repair effects, and the shine over the room while payments are doubled:
/// `KNGameManager::Particles()`.
class KelpParticles : public Component {
public:
    enum class ParticleType { None, StartRepair, FinishRepair };

    static void Describe(Schema<KelpParticles>& s);

    /// Plays a copy of that effect under `parent`; `None` makes nothing.
    void ShowParticles(ParticleType type, Ref<GameObject> parent);
    /// Makes the shine at the world's origin on first use.
    void PlayShine(bool play);
    /// Scales the shine's rate from what its template gave; nothing before the shine is made.
    void SetRateShine(float factor);
    Ref<ParticleSystem> Shine() const { return particleShineRoom; }

private:
    Ref<GameObject> startRepair;
    Ref<GameObject> finishRepair;
    Ref<GameObject> particleShine;
    Ref<ParticleSystem> particleShineRoom;
    /// Particles a second, as the template gave them.
    Vec2 rateShine{0, 0};
};
