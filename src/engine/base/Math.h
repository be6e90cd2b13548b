#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Holds `t` within 0 to 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, held within 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// Rounds half to even.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

/// Straight (not premultiplied) red, green, blue and alpha, each 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a palette name such as "ink" or "coral".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv ToHsv(Color color);
Color FromHsv(Hsv hsv, float alpha = 1);

/// An axis-aligned rectangle, given by its lower left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect FromCorners(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const { return FromCorners(glm::min(min, other.min), glm::max(Max(), other.Max())); }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 Direction(Vec2 d) const { return x * d.x + y * d.y; }
    /// The smallest rectangle that holds the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// A collapsed transform has no inverse, and gives one that sends every point to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
};
