/*
 * Implements the stepping, colour and 2D geometry helpers that are too long for the header.
 * Colours come from text or from hue, saturation and value, with channels as fractions of 1.
 * Transforms are handled as two axis vectors and an origin, so bounds and inverses are worked out
 * straight from those vectors.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"ink", "#3d2c35"},  {"cream", "#fff6e3"},    {"sand", "#f3dcae"}, {"wood", "#d99a5b"}, {"darkWood", "#a8663c"},
    {"teal", "#2f9c95"}, {"darkTeal", "#1f5f6b"}, {"sea", "#9fdcd8"},  {"kelp", "#5fae5a"}, {"coral", "#f2705e"},
    {"gold", "#ffc640"}, {"plum", "#8a6bb8"},     {"pink", "#ffb3ab"}, {"white", "#fff"},   {"black", "#000"},
    {"clear", "#0000"},  {"red", "#f00"},         {"green", "#0f0"},   {"blue", "#00f"},    {"yellow", "#ff0"},
};

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters only for a negative step, where equal points would otherwise divide
    // zero by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : kPalette) {
        // The palette holds only "#" forms and no name starts with "#", so this recursion goes one
        // level deep.
        if (name == text) return Parse(hex);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        std::uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so a short read rejects the
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit spans 0 to 15 and two span 0 to 255, so "f" and "ff" both give 1. Without
        // alpha digits the fourth channel stays 1.
        channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute axes add up the reach of both sides whichever way they point. A 4 by 2 rectangle
    // turned 90 degrees gives (0,1)*4 + (1,0)*2, a size of 2 by 4.
    const Vec2 size = glm::abs(x) * rect.size.x + glm::abs(y) * rect.size.y;
    return {Point(rect.Center()) - size * 0.5f, size};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The inverted axes must be in place first, since Direction uses them to carry the old origin
    // back.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Hsv ToHsv(Color color) {
    const float top = std::max({color.r, color.g, color.b});
    const float span = top - std::min({color.r, color.g, color.b});
    Hsv hsv{0, top > 0 ? span / top : 0, top};
    if (span <= 0) return hsv;
    float sixths = 0;
    if (top == color.r) {
        sixths = (color.g - color.b) / span;
    } else if (top == color.g) {
        sixths = 2 + (color.b - color.r) / span;
    } else {
        sixths = 4 + (color.r - color.g) / span;
    }
    // Only the red branch can go below zero: red 1, green 0, blue 0.5 gives -0.5 sixths, which
    // wraps to a hue of about 0.917.
    hsv.h = sixths / 6 < 0 ? sixths / 6 + 1 : sixths / 6;
    return hsv;
}

Color FromHsv(Hsv hsv, float alpha) {
    // Whole turns are dropped, so hues of 1.25 and -0.75 both act as 0.25.
    const float sixths = (hsv.h - std::floor(hsv.h)) * 6;
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + sixths, 6.0f);
        return hsv.v - hsv.v * hsv.s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), alpha};
}
