#include "save/random/SubtractiveRandom.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kSeedConstant = 161803398;
/// How far apart in the state the two numbers of a draw lie. Seeding also fills the state in steps of this.
constexpr int kLag = 21;
constexpr int kMixingLag = 31;
constexpr int kMixingRounds = 4;

/// Wraps as 32-bit arithmetic does, which a seed above the seed constant needs.
int Subtract(int a, int b) {
    const int difference = static_cast<int>(std::int64_t{a} - b);
    return difference < 0 ? difference + SubtractiveRandom::kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    int previous = kSeedConstant - std::abs(std::max(seed, -kModulus));
    int current = 1;
    state.back() = previous;
    for (int i = 1; i < kSize; ++i) {
        state[kLag * i % kSize - 1] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < kMixingRounds; ++round) {
        for (int i = 0; i < kSize; ++i) state[i] = Subtract(state[i], state[(i + kMixingLag) % kSize]);
    }
}

int SubtractiveRandom::Next() {
    int& drawn = state[position];
    drawn = std::clamp(Subtract(drawn, state[(position + kLag) % kSize]), 0, kModulus - 1);
    position = (position + 1) % kSize;
    return drawn;
}

int SubtractiveRandom::Next(int bound) {
    if (bound < 0) throw std::invalid_argument("a random number needs a bound of 0 or more");
    return static_cast<int>(NextDouble() * bound);
}
