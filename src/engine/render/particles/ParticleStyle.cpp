/*
 * Gives a particle its starting values, advances it and draws it. Spawn leaves the birthplace for
 * its caller to fill in, Move integrates one time step, and Paint only reads the result. Positions
 * stay in the emitter's space until Paint takes them to the screen.
 */
#include "engine/render/particles/ParticleStyle.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFullTurnDegrees = 360;

float Draw(Random& random, ParticleStyle::Range range) {
    return random.Range(range.x, range.y);
}

Vec2 Turned(Vec2 vector, float degrees) {
    return Affine::Compose({}, degrees, Vec2(1)).Direction(vector);
}

/// Within -1 to 1 on both axes.
Vec2 PointIn(EmitterShape shape, Random& random) {
    if (shape == EmitterShape::Box) return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (shape == EmitterShape::Ellipse) return random.InsideUnitCircle();
    return Turned({1, 0}, random.Range(0.0f, kFullTurnDegrees));
}

}  // namespace

Particle ParticleStyle::Spawn(Random& random) const {
    Particle particle;
    // The point spans -1 to 1, hence the half: an area of 100 by 40 gives x within -50 to 50.
    particle.position = PointIn(shape, random) * area * 0.5f;
    // A particle born exactly in the middle has no way out, and normalising a zero vector would
    // give NaN.
    const bool hasWayOut = outward && particle.position != Vec2(0);
    const Vec2 heading = hasWayOut ? glm::normalize(particle.position) : Turned({1, 0}, Draw(random, direction));
    particle.velocity = heading * Draw(random, speed);
    particle.lifetime = Draw(random, lifetime);
    particle.size = Draw(random, size);
    particle.rotation = Draw(random, rotation);
    particle.spin = Draw(random, spin);
    particle.curl = Draw(random, curl);
    if (!colors.empty()) particle.color = random.Pick(colors);
    if (!sprites.empty()) particle.sprite = random.Pick(sprites);
    return particle;
}

void ParticleStyle::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    // Exponential decay slows the particle equally over a second, however many frames that second
    // is cut into.
    particle.velocity = Turned(before, particle.curl * seconds) * std::exp(-drag * seconds);
    particle.velocity.y -= gravity * seconds;
    // The mean of the old and new velocity keeps a fall exact: from rest, a gravity of 100 over
    // 0.1 s gives a speed of 10 and a drop of 0.5.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleStyle::Paint(Painter& painter, const Particle& particle, const Affine& emitterToScreen, Color tint) const {
    const float life = particle.age / particle.lifetime;
    const float scale = particle.size * sizeOverLife.Evaluate(life);
    if (!particle.sprite || scale <= 0) return;

    float degrees = particle.rotation + rotationOverLife.Evaluate(life);
    if (faceForward) degrees += std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree;
    Color color = tint * particle.color * colorOverLife.EvaluateColor(life);
    color.a = Clamp01(color.a * alphaOverLife.Evaluate(life));

    const Sprite& sprite = *particle.sprite;
    painter.SetTransform(emitterToScreen * Affine::Compose(particle.position, degrees, Vec2(scale)));
    // Offsetting by the pivot puts it on the particle's position, so rotation and scale work about
    // it.
    painter.DrawSprite(sprite, {-sprite.Pivot() * sprite.Size(), sprite.Size()}, color);
}
