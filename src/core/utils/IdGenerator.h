#pragma once

#include "engine/App.h"
#include "engine/base/Guid.h"

namespace IdGenerator {

inline constexpr int baseDateTime = 1'000'000;

inline Guid Generate() {
    return Guid::Generate(Chance());
}

/// Keeps the sign: -17 gives -7.
constexpr int lastDigit(int number) {
    return number % 10;
}

}  // namespace IdGenerator
