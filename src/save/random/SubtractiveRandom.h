#pragma once

#include <array>

/// The lagged subtractive generator behind the saved random blocks. Saves keep a seed and a count of draws, so the
/// sequence of a seed must never change.
class SubtractiveRandom {
public:
    static constexpr int kModulus = 2147483647;

    explicit SubtractiveRandom(int seed = 0);

    /// From 0 up to but not including `kModulus`.
    int Next();
    /// From 0 up to but not including `bound`. Throws `std::invalid_argument` for a negative one.
    int Next(int bound);
    /// From 0 up to but not including 1.
    double NextDouble() { return static_cast<double>(Next()) / kModulus; }

private:
    static constexpr int kSize = 55;

    std::array<int, kSize> state{};
    int position = 0;
};
