/*
 * Runs an emitter from its clock to the screen. Each late tick moves the living particles, drops
 * the expired ones and lets Emit turn the rate and the bursts into a count, which AddParticles
 * spawns up to the limit. PaintAll then draws them, called by the system's own Draw or, under a
 * canvas, by a ParticleGraphic on the same object. Begin must set the clock before Emit runs.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Canvas.h"

namespace {

// Emit subtracts the round's length in a loop, which would never end if a duration of zero were
// let through.
constexpr float kShortestRoundSeconds = 0.01f;

/// Apart from the game's generator, so that changing an effect changes nothing else in a run.
struct EffectsChance : Random {
    EffectsChance() : Random(1) {}
};

}  // namespace

/// Stands for its object's particles among the graphics of a canvas.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Draw(Painter& painter, const WidgetState& state) const override {
        // One graphic serves all the systems of its object. A hidden system has dropped its
        // particles in OnHidden and so paints nothing.
        for (const Ref<ParticleSystem>& system : Owner().GetComponents<ParticleSystem>()) {
            system->PaintAll(painter, state.tint);
        }
    }
};

void ParticleSystem::Burst::Describe(Schema<Burst>& s) {
    s.Field("time", &Burst::time);
    s.Field("count", &Burst::count).Required();
}

// The style has no Describe of its own, so its fields are listed here too; a new one needs its own
// line.
void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
    s.Extends<Sorted>();
    s.Field("sprites", &ParticleStyle::sprites);
    s.Field("colors", &ParticleStyle::colors);
    s.Field("shape", &ParticleStyle::shape);
    s.Field("area", &ParticleStyle::area);
    s.Field("direction", &ParticleStyle::direction);
    s.Field("outward", &ParticleStyle::outward);
    s.Field("lifetime", &ParticleStyle::lifetime);
    s.Field("speed", &ParticleStyle::speed);
    s.Field("gravity", &ParticleStyle::gravity);
    s.Field("drag", &ParticleStyle::drag);
    s.Field("curl", &ParticleStyle::curl);
    s.Field("size", &ParticleStyle::size);
    s.Field("rotation", &ParticleStyle::rotation);
    s.Field("spin", &ParticleStyle::spin);
    s.Field("faceForward", &ParticleStyle::faceForward);
    s.Field("sizeOverLife", &ParticleStyle::sizeOverLife);
    s.Field("colorOverLife", &ParticleStyle::colorOverLife);
    s.Field("alphaOverLife", &ParticleStyle::alphaOverLife);
    s.Field("rotationOverLife", &ParticleStyle::rotationOverLife);
    s.Field("rate", &ParticleSystem::rate);
    s.Field("bursts", &ParticleSystem::bursts);
    s.Field("duration", &ParticleSystem::duration);
    s.Field("loop", &ParticleSystem::loop);
    s.Field("startDelay", &ParticleSystem::startDelay);
    s.Field("maxParticles", &ParticleSystem::maxParticles);
    s.Field("localSpace", &ParticleSystem::localSpace);
    s.Field("playWhenShown", &ParticleSystem::playWhenShown);
    s.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    s.Field("unscaledTime", &ParticleSystem::unscaledTime);
    s.Action("Play", &ParticleSystem::Play);
    s.Action("Stop", &ParticleSystem::Stop);
    s.Action("Clear", &ParticleSystem::Clear);
}

ParticleSystem::ParticleSystem() {
    sortingLayer = SortingLayer::Foreground;
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Owner().GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::OnShown() {
    // Begin rather than Play, because the systems below follow their own OnShown and
    // playWhenShown.
    if (playWhenShown) Begin();
}

void ParticleSystem::OnHidden() {
    // With hasEmitted left set, destroyWhenDone could destroy the object at the next showing
    // before anything was emitted.
    emitting = hasEmitted = false;
    particles.clear();
}

void ParticleSystem::LateTick() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so that new particles are first drawn at age zero, where they
    // were born.
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Destroying takes the whole object, so it also waits for the systems below, which IsPlaying
    // takes in.
    if (emitting) {
        Emit(seconds);
    } else if (destroyWhenDone && hasEmitted && particles.empty() && !IsPlaying()) {
        Owner().Destroy();
    }
}

void ParticleSystem::PaintAll(Painter& painter, Color tint) const {
    // Read once up front, since Paint replaces the painter's transform for each particle; it is
    // put back at the end.
    const Affine objectToScreen = painter.Transform();
    const Affine here = objectToScreen * PixelsToObject();
    // Takes the object's own matrix out again, so that particles placed by their birthplace do not
    // follow the object.
    const Affine worldToScreen = objectToScreen * Owner().WorldMatrix().Inverse();
    for (const Particle& particle : particles) {
        Paint(painter, particle, localSpace ? here : worldToScreen * particle.birthplace, tint);
    }
    painter.SetTransform(objectToScreen);
}

void ParticleSystem::Begin() {
    // The exchange marks it as emitting in either case; only a loop already under way keeps its
    // clock.
    if (std::exchange(emitting, true) && loop) return;
    time = -startDelay;
    owed = 0;
}

void ParticleSystem::Emit(float seconds) {
    hasEmitted = true;
    const float round = std::max(duration, kShortestRoundSeconds);
    float from = std::exchange(time, time + seconds);
    // Only the part of the frame within the round earns particles. A step from -0.1 to 0.1 counts
    // 0.1 s, and without a loop one from 0.95 to 1.05 in a round of 1 s counts 0.05 s.
    const float activeSeconds = (loop ? time : std::min(time, round)) - std::max(from, 0.0f);
    owed += Service<EffectsChance>().Range(rate.x, rate.y) * std::max(activeSeconds, 0.0f);
    // The fraction is carried over: a rate of 30 at 60 frames a second earns half a particle a
    // frame, so one appears every second frame.
    int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);

    // Closes each round that the step has passed. With a round of 1 s, a step from 0.9 to 1.2
    // counts the bursts from 0.9 up to 1 here, and those from 0 up to 0.2 below.
    for (; loop && time >= round; time -= round) count += BurstCountBetween(std::exchange(from, 0.0f), round);
    AddParticles(count + BurstCountBetween(from, time));

    const bool flows = time < round && rate != Range(0);
    // Without a loop, a burst set after the duration still keeps the system emitting until the
    // clock has passed it.
    emitting = loop || flows || BurstCountBetween(time, std::numeric_limits<float>::max()) > 0;
}

int ParticleSystem::BurstCountBetween(float from, float to) const {
    int count = 0;
    for (const Burst& burst : bursts) {
        // The end is left out, so that a burst on the border between two frames fires once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleSystem::AddParticles(int count) {
    // Particles above the limit are dropped, not owed: with 190 alive of 200, a burst of 30 adds
    // 10.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count <= 0) return;
    // Must come before PixelsToObject, which reads isOnCanvas. Looking again at each emission
    // takes in a change of parent.
    FindCanvas();
    const Affine birthplace = Owner().WorldMatrix() * PixelsToObject();
    for (int i = 0; i < count; ++i) particles.emplace_back(Spawn(Service<EffectsChance>())).birthplace = birthplace;
}

void ParticleSystem::FindCanvas() {
    isOnCanvas = static_cast<bool>(GetComponentInParent<Canvas>());
    if (isOnCanvas) Owner().GetOrAddComponent<ParticleGraphic>();
}

Affine ParticleSystem::PixelsToObject() const {
    return Affine::Compose({}, 0, Vec2(isOnCanvas ? 1 : 1 / kPixelsPerUnit));
}
