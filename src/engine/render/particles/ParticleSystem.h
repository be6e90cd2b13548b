#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleStyle.h"

/// Emits short-lived sprites; see docs/particles.md. In the world it sorts like a sprite, and under a canvas it is
/// drawn in the order of the tree like any graphic. It never draws on the game's `Chance()`.
///
/// `Play`, `Stop`, `Clear` and `IsPlaying` take in the systems on the active objects below it.
class ParticleSystem final : public Drawable, public ParticleStyle {
public:
    struct Burst {
        static void Describe(Schema<Burst>& s);

        float time = 0;
        int count = 0;
    };

    static void Describe(Schema<ParticleSystem>& s);

    ParticleSystem();

    /// Starts over, unless it loops and is emitting already. Living particles stay. The first ones come late in this
    /// frame, so it may still be moved or stopped.
    void Play();
    /// Emits no more; living particles run their course.
    void Stop();
    void Clear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const;
    std::span<const Particle> Particles() const { return particles; }

    void OnShown() override;
    void OnHidden() override;
    void LateTick() override;
    void Draw(Painter& painter) override { PaintAll(painter, kWhite); }
    bool HasPicture() const override { return !particles.empty() && !isOnCanvas; }
    /// The painter's transform is that of the object.
    void PaintAll(Painter& painter, Color tint) const;

    /// Particles a second; a range is drawn anew in each frame.
    Range rate{0, 0};
    std::vector<Burst> bursts;
    /// Of one round of emitting, in seconds.
    float duration = 1;
    bool loop = false;
    float startDelay = 0;
    int maxParticles = 200;
    /// Particles move with the object, rather than stay where they were born.
    bool localSpace = false;
    bool playWhenShown = true;
    /// Destroys the object once it has played out.
    bool destroyWhenDone = false;
    bool unscaledTime = false;

private:
    void Begin();
    void Emit(float seconds);
    int BurstCountBetween(float from, float to) const;
    void AddParticles(int count);
    void FindCanvas();
    Affine PixelsToObject() const;

    std::vector<Particle> particles;
    /// Within the round; negative during the start delay.
    float time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool emitting = false;
    bool hasEmitted = false;
    bool isOnCanvas = false;
};
