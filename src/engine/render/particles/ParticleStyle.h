#pragma once

#include <vector>

#include "engine/animation/Curve.h"

class Painter;
class Random;
class Sprite;

enum class EmitterShape { Box, Ellipse, EllipseEdge };

struct Particle {
    /// From the emitter's pixels to the world, as it stood at the birth.
    Affine birthplace;
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float curl = 0;
    Color color;
    Ref<Sprite> sprite;
};

/// How particles are born, move and look. Lengths are reference pixels and angles degrees, counter-clockwise from the
/// right, both in the emitter's space. A `Range` is one number, or the two between which each particle draws its own.
struct ParticleStyle {
    using Range = Vec2;

    Particle Spawn(Random& random) const;
    void Move(Particle& particle, float seconds) const;
    void Paint(Painter& painter, const Particle& particle, const Affine& emitterToScreen, Color tint) const;

    /// Each particle takes one of each.
    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;

    EmitterShape shape = EmitterShape::Ellipse;
    /// The shape's width and height.
    Vec2 area{0, 0};
    Range direction{0, 360};
    /// Flies away from the middle of the shape instead.
    bool outward = false;

    Range lifetime{1, 1};
    Range speed{0, 0};
    /// Downward, in pixels a second squared.
    float gravity = 0;
    /// Slows it: it travels its speed divided by this.
    float drag = 0;
    /// Bends its path, in degrees a second.
    Range curl{0, 0};

    /// A factor on the sprite's own size.
    Range size{1, 1};
    Range rotation{0, 0};
    Range spin{0, 0};
    /// Turns the sprite's right side the way that it flies.
    bool faceForward = false;

    /// Keyed from 0 at birth to 1 at death. The rotation is added, the others multiply.
    Curve sizeOverLife{1};
    Curve colorOverLife{1};
    Curve alphaOverLife{1};
    Curve rotationOverLife;
};
