#include "kitchen/cooking/CookingParticles.h"

#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"

namespace {

void Stop(Ref<ParticleSystem> effect) {
    if (effect) effect->Stop();
}

}  // namespace

void CookingParticles::Describe(Schema<CookingParticles>& s) {
    s.Field("spawn", &CookingParticles::spawn).Required();
    s.Field("path", &CookingParticles::path);
}

void CookingParticles::OnHidden() {
    for (const Ref<GameObject>& effect : std::exchange(particles, {})) Destroy(effect);
}

void CookingParticles::SetParticles(Ref<ParticleSystem>& prt, std::string_view prtName, Vec2 pos) {
    if (!prt) {
        const Ref<GameObject> original = Assets().Require<GameObject>(path + std::string(prtName));
        if (!original) return;
        particles.push_back(Instantiate(original, {}, pos));
        prt = particles.back()->GetComponent<ParticleSystem>();
    }
    prt->Owner().SetPosition(pos);
    prt->Play();
}

void CookingParticles::SetBasicTapParticles() {
    SetParticles(pop, "Particle_Pop", Camera::Main()->ScreenToWorld(Service<Input>().PointerPosition()));
}

void CookingParticles::SetBasicFinishParticles() {
    SetParticles(puff, "Particle_Puff", spawn->Position());
}

void CookingParticles::SetSparklesParticles() {
    SetParticles(sparkles, "Particle_Sparks", spawn->Position());
}

void CookingParticles::SetFinishSpeedParticles(TapSpeedRange speed) {
    switch (speed) {
        case TapSpeedRange::Fast: return SetParticles(speedLines, "Particle_SpeedLines", spawn->Position());
        case TapSpeedRange::Medium: SetParticles(stars, "Particle_Stars", spawn->Position()); return Stop(speedLines);
        case TapSpeedRange::Slow: return Stop(stars);
    }
}

void CookingParticles::SetBalloonParticles(int idx, Vec2 pos, BalloonEffect option) {
    if (option == BalloonEffect::Stars) return SetParticles(starsBalloon[idx], "Particle_Stars_Balloon", pos);
    SetParticles(knifesBalloon[idx], "Particle_Slice", pos);
}

void CookingParticles::ClearParticles() {
    for (const Ref<ParticleSystem>& effect : {sparkles, puff, stars, speedLines}) Stop(effect);
}

Routine CookingParticles::StopParticlesAfterTime(Ref<ParticleSystem> prt, float waitSeconds) {
    co_await Seconds{waitSeconds};
    Stop(prt);
}
