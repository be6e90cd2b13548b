#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// The crumbs of a meal and the puffs of cleaning, made on first use. One spray of crumbs serves the whole table.
class ParticlesPerTable : public Component {
public:
    static void Describe(Schema<ParticlesPerTable>& s);

    /// `origin` is the dish of a customer who starts, or stops, eating.
    virtual void SetEatingParticles(const GameObject& origin);
    virtual void ResetEatingParticles(const GameObject& origin);
    void SetCleaningParticles(bool isClean);

    /// The paths of the effects that it makes.
    std::vector<std::string> EffectPaths() const;

protected:
    void SetParticles(Ref<ParticleSystem>& effect, std::string_view name, Vec2 position);

private:
    Vec2 TableTop() const { return Owner().Position() + offset; }

    std::string particlesPath = "Prefabs/Particles/";
    /// From the table's foot to its top.
    Vec2 offset{0, 0};
    int customerCount = 0;
    Ref<ParticleSystem> eatingPrt;
    Ref<ParticleSystem> cleaningPrt;
    Ref<ParticleSystem> cleanPrt;
};

/// For a long piece such as the bar, where each dish has crumbs of its own.
class ParticlesPerFood : public ParticlesPerTable {
public:
    void SetEatingParticles(const GameObject& origin) override;
    void ResetEatingParticles(const GameObject& origin) override;

private:
    std::vector<Ref<ParticleSystem>> EffectsNear(const GameObject& origin) const;

    std::vector<Ref<ParticleSystem>> eatingParticles;
};
