/*
 * Plays the kitchen's particle effects from copies that are kept for replay. The public methods
 * choose a slot, a template name and a position, and SetParticles fills the slot if it is empty,
 * moves the effect and plays it. The copied objects are also kept in one list, through which they
 * are destroyed when the component is hidden.
 */
#include "kitchen/cooking/CookingParticles.h"

#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"

namespace {

constexpr std::string_view kPop = "Particle_Pop";
constexpr std::string_view kPuff = "Particle_Puff";
constexpr std::string_view kSparks = "Particle_Sparks";
constexpr std::string_view kSpeedLines = "Particle_SpeedLines";
constexpr std::string_view kStars = "Particle_Stars";
constexpr std::string_view kBalloonStars = "Particle_Stars_Balloon";
constexpr std::string_view kSlice = "Particle_Slice";
// EffectPaths reports from this list, so a new effect must be added here as well as named above.
constexpr std::string_view kEffects[] = {kPop, kPuff, kSparks, kSpeedLines, kStars, kBalloonStars, kSlice};

// A slot stays empty until its effect is first played, so stopping one that never ran does
// nothing.
void Stop(Ref<ParticleSystem> effect) {
    if (effect) effect->Stop();
}

}  // namespace

void CookingParticles::Describe(Schema<CookingParticles>& s) {
    s.Field("spawn", &CookingParticles::spawn).Required();
    s.Field("path", &CookingParticles::path);
}

// The list is emptied before the first object is destroyed, so hiding again finds nothing to
// destroy twice.
void CookingParticles::OnHidden() {
    for (const Ref<GameObject>& effect : std::exchange(particles, {})) Destroy(effect);
}

// The slot is passed by reference because the first call fills it. If the template can't be had,
// the slot stays empty and the next call tries again.
void CookingParticles::SetParticles(Ref<ParticleSystem>& prt, std::string_view prtName, Vec2 pos) {
    if (!prt) {
        const Ref<GameObject> original = Assets().Require<GameObject>(path + std::string(prtName));
        if (!original) return;
        particles.push_back(Instantiate(original, {}, pos));
        prt = particles.back()->GetComponent<ParticleSystem>();
    }
    // A replay may be wanted elsewhere than the last one, so the position is set each time.
    prt->Owner().SetPosition(pos);
    prt->Play();
}

void CookingParticles::SetBasicTapParticles() {
    SetParticles(pop, kPop, Camera::Main()->ScreenToWorld(Service<Input>().PointerPosition()));
}

void CookingParticles::SetBasicFinishParticles() {
    SetParticles(puff, kPuff, spawn->Position());
}

void CookingParticles::SetSparklesParticles() {
    SetParticles(sparkles, kSparks, spawn->Position());
}

// Fast adds the speed lines and leaves the stars as they are, medium plays the stars in place of
// the lines, and slow stops the stars.
void CookingParticles::SetFinishSpeedParticles(TapSpeedRange speed) {
    switch (speed) {
        case TapSpeedRange::Fast: return SetParticles(speedLines, kSpeedLines, spawn->Position());
        case TapSpeedRange::Medium: SetParticles(stars, kStars, spawn->Position()); return Stop(speedLines);
        case TapSpeedRange::Slow: return Stop(stars);
    }
}

// Indexing the map creates an empty slot for a new balloon, which SetParticles then fills. Each
// balloon has its own copy, so the effect of one does not move that of another.
void CookingParticles::SetBalloonParticles(int idx, Vec2 pos, BalloonEffect option) {
    if (option == BalloonEffect::Stars) return SetParticles(starsBalloon[idx], kBalloonStars, pos);
    SetParticles(knifesBalloon[idx], kSlice, pos);
}

// The tap effect and the balloons' effects are left to play out.
void CookingParticles::ClearParticles() {
    for (const Ref<ParticleSystem>& effect : {sparkles, puff, stars, speedLines}) Stop(effect);
}

std::vector<std::string> CookingParticles::EffectPaths() const {
    std::vector<std::string> paths;
    for (const std::string_view effect : kEffects) paths.push_back(path + std::string(effect));
    return paths;
}

// The reference is taken by value, so that the routine still holds it after the wait.
Routine CookingParticles::StopParticlesAfterTime(Ref<ParticleSystem> prt, float waitSeconds) {
    co_await Seconds{waitSeconds};
    Stop(prt);
}
