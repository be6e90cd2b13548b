/*
 * Plays one-off repair effects as fresh copies of templates, and keeps a single shine that is made
 * on demand, then started, stopped and scaled in place.
 */
#include "ui/particles/KelpParticles.h"

#include "engine/render/particles/ParticleSystem.h"

void KelpParticles::Describe(Schema<KelpParticles>& s) {
    s.Field("startRepair", &KelpParticles::startRepair).Required();
    s.Field("finishRepair", &KelpParticles::finishRepair).Required();
    s.Field("particleShine", &KelpParticles::particleShine).Required();
}

void KelpParticles::ShowParticles(ParticleType type, Ref<GameObject> parent) {
    const Ref<GameObject> original = type == ParticleType::StartRepair    ? startRepair
                                     : type == ParticleType::FinishRepair ? finishRepair
                                                                          : nullptr;
    if (!original) return;
    // Without a parent the copy is placed at the world's origin.
    const Ref<GameObject> effect = Instantiate(original, parent, parent ? parent->Position() : Vec2{});
    if (const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>()) system->Play();
}

void KelpParticles::PlayShine(bool play) {
    // The first call makes the shine even when `play` is false, so `SetRateShine` has something to
    // work on afterwards.
    if (!particleShineRoom) {
        const Ref<GameObject> shine = Instantiate(particleShine, {}, Vec2{0, 0});
        particleShineRoom = shine->GetComponent<ParticleSystem>();
        if (!particleShineRoom) {
            Log::Fault("{} has no particle system", particleShine->Name());
            return;
        }
        rateShine = particleShineRoom->rate;
    }
    play ? particleShineRoom->Play() : particleShineRoom->Stop();
}

void KelpParticles::SetRateShine(float factor) {
    if (!particleShineRoom) return;
    // Scaled from the stored rate, so factors do not pile up: for a rate of 10, a factor of 2 and
    // then 3 gives 20 and then 30, not 60.
    particleShineRoom->rate = rateShine * factor;
}
