/*
 * Plays the particle effects of eating and cleaning, each created on first use and replayed
 * afterwards. The base class counts eaters, so one spray at the table top runs from the first to
 * the last; ParticlesPerFood overrides this and finds a dish's spray by distance instead. Both
 * create effects through SetParticles, which stores the new one in the caller's own slot.
 */
#include "restaurant/tables/ParticlesPerTable.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/particles/ParticleSystem.h"

namespace {

constexpr std::string_view kEatingEffect = "Particle_Splat";
constexpr std::string_view kCleanEffect = "Particle_Pop";
constexpr std::string_view kCleaningEffect = "Particle_Clean";
constexpr float kSameDishDistance = 1;

}  // namespace

void ParticlesPerTable::Describe(Schema<ParticlesPerTable>& s) {
    s.Field("particlesPath", &ParticlesPerTable::particlesPath);
    s.Field("offset", &ParticlesPerTable::offset);
}

void ParticlesPerTable::SetEatingParticles(const GameObject&) {
    // With two eaters the count goes 0, 1, 2, 1, 0, and only the first and last steps touch the
    // spray. Each start needs one reset, or the count misses 0.
    if (customerCount++ == 0) SetParticles(eatingPrt, kEatingEffect, TableTop());
}

void ParticlesPerTable::ResetEatingParticles(const GameObject&) {
    if (--customerCount == 0 && eatingPrt) eatingPrt->Stop();
}

void ParticlesPerTable::SetCleaningParticles(bool isClean) {
    SetParticles(isClean ? cleanPrt : cleaningPrt, isClean ? kCleanEffect : kCleaningEffect, TableTop());
}

// Joins folder and name just as SetParticles does, so the two must change together.
std::vector<std::string> ParticlesPerTable::EffectPaths() const {
    std::vector<std::string> paths;
    for (const std::string_view effect : {kEatingEffect, kCleanEffect, kCleaningEffect})
        paths.push_back(particlesPath + std::string(effect));
    return paths;
}

void ParticlesPerTable::SetParticles(Ref<ParticleSystem>& effect, std::string_view name, Vec2 position) {
    if (!effect)
        effect = Instantiate(Assets().Require<ParticleSystem>(particlesPath + std::string(name)), &Owner(), position);
    effect->Play();
}

void ParticlesPerFood::SetEatingParticles(const GameObject& origin) {
    const auto effects = EffectsNear(origin);
    for (const Ref<ParticleSystem>& effect : effects) effect->Play();
    // The new slot is empty; SetParticles fills it through the reference, so later calls can find
    // this effect by its position.
    if (effects.empty()) SetParticles(eatingParticles.emplace_back(), kEatingEffect, origin.Position());
}

void ParticlesPerFood::ResetEatingParticles(const GameObject& origin) {
    for (const Ref<ParticleSystem>& effect : EffectsNear(origin)) effect->Stop();
}

std::vector<Ref<ParticleSystem>> ParticlesPerFood::EffectsNear(const GameObject& origin) const {
    std::vector<Ref<ParticleSystem>> effects = eatingParticles;
    std::erase_if(effects, [&](const Ref<ParticleSystem>& effect) {
        // Dishes 0.4 apart share a spray; exactly 1 apart, they are already separate.
        return !effect || glm::distance(effect->Owner().Position(), origin.Position()) >= kSameDishDistance;
    });
    return effects;
}
