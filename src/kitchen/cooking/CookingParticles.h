#pragma once

#include "engine/scene/Component.h"
#include "kitchen/cooking/TapSpeedRange.h"

class ParticleSystem;

/// Owns the kitchen's effects. Each is made on first use and then replayed.
class CookingParticles : public Component {
public:
    enum class BalloonEffect { Stars, Slice };

    static void Describe(Schema<CookingParticles>& s);

    void OnHidden() override;

    /// At the pointer.
    void SetBasicTapParticles();
    void SetBasicFinishParticles();
    void SetSparklesParticles();
    void SetFinishSpeedParticles(TapSpeedRange speed);
    void SetBalloonParticles(int idx, Vec2 pos, BalloonEffect option);
    /// Stops those of the cook station.
    void ClearParticles();
    Routine StopParticlesAfterTime(Ref<ParticleSystem> prt, float waitSeconds);

    /// The paths of the templates that its effects are copied from.
    std::vector<std::string> EffectPaths() const;

private:
    void SetParticles(Ref<ParticleSystem>& prt, std::string_view prtName, Vec2 pos);

    Ref<GameObject> spawn;
    /// What the effects' paths begin with.
    std::string path = "Prefabs/Particles/";

    Ref<ParticleSystem> pop, puff, stars, speedLines, sparkles;
    /// By balloon.
    std::map<int, Ref<ParticleSystem>> starsBalloon, knifesBalloon;
    std::vector<Ref<GameObject>> particles;
};
