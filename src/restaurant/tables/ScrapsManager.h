#pragma once

#include "core/pooling/GOPooler.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Pointer.h"

class ParticleSystem;
class Sprite;

/// A pooled scrap of food on the floor, cleaned by a tap.
class Scraps : public Component, public PointerClickHandler, public IPooledGO {
public:
    static inline const ContentName kPool{"pool", "scraps"};

    static void Describe(Schema<Scraps>& s);

    void OnCreate() override;
    void OnObjectSpawned() override;
    /// Ignored in decoration mode, where a tap goes to the furniture.
    void OnPointerClick(const PointerEvent&) override;
    void CleanScraps();

private:
    std::vector<Ref<Sprite>> possibleSprites;
};

/// A place on the floor where a scrap can lie.
struct ScrapSpot {
    bool taken() const { return static_cast<bool>(scrap); }

    Vec2 pos;
    Ref<Scraps> scrap;
};

/// Drops scraps after customers leave. Each one that lies about lowers every payment.
class ScrapsManager : public Component {
public:
    static void Describe(Schema<ScrapsManager>& s);

    void OnCreate() override;
    void OnStart() override;

    /// Takes a new restaurant's spots, all free.
    void SetSpots(const std::vector<Ref<GameObject>>& points);
    /// By chance, drops a few.
    void SetScraps();
    void Remove(const Scraps& scrap);
    std::vector<Ref<Scraps>> ActiveScraps() const;
    bool IsScrapSpotAvailable() const { return !std::ranges::all_of(spots, &ScrapSpot::taken); }
    /// What is left of a payment; never nothing.
    int Discount(int money) const;
    void SetSingleParticles(Vec2 position);

private:
    ScrapSpot& FreeSpot();

    std::string particlesPath = "Prefabs/Particles/Particle_Pop";
    int minScrapsToAppear = 1;
    /// The bound is exclusive. It is also the number of puffs.
    int maxSimultaneousScraps = 3;
    int probabilityToAppear = 0;
    /// Percent, when every spot is taken.
    int percentageToDiscount = 0;
    std::vector<Ref<ParticleSystem>> cleanParticles;
    std::vector<ScrapSpot> spots;
};
