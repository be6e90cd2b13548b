/*
 * Derives each draw from Next, which advances one stored counter and scrambles it, so results
 * depend on the order and number of earlier calls.
 */
#include "engine/base/Random.h"

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // Equal ends would give a zero divisor below; returning here also leaves the sequence where it
    // was.
    if (min == max) return min;
    const std::int64_t width = std::abs(std::int64_t{max} - min);
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(width));
    return static_cast<int>(max > min ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr int kBits = 24;
    // The top 24 bits fit a float exactly, and dividing by the largest such value lets the result
    // reach 1.
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

double Random::NextDouble() {
    constexpr int kBits = 53;
    return std::ldexp(static_cast<double>(Next() >> (64 - kBits)), -kBits);
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}
