#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

/// A seeded generator that gives the same numbers on every platform, which the standard distributions do not.
/// Saved games keep seeds, so the sequence of a seed must never change.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// 64 random bits.
    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal. With `max` below `min` it counts down.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double NextDouble();
    /// Never true for 0, always for 1.
    bool Chance(double probability) { return NextDouble() < probability; }
    Vec2 InsideUnitCircle();

    /// A position in a list of `count` items; 0 for an empty one.
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }

    /// Throws `std::out_of_range` when there is nothing to pick.
    template <class List>
    decltype(auto) Pick(List& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(Index(std::size(items))));
    }

    template <class List>
    void Shuffle(List& items) {
        using std::swap;
        for (std::size_t left = std::size(items); left > 1; --left) swap(items[left - 1], items[Index(left)]);
    }

private:
    std::uint64_t state;
};
