#pragma once

#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/object/Schema.h"

/// The numbers from `start` to `end`.
template <class T>
struct NumberRange {
    static void Describe(Schema<NumberRange>& s) {
        s.Field("start", &NumberRange::start);
        s.Field("end", &NumberRange::end);
    }

    T Lenght() const { return end - start; }
    /// Both ends count.
    bool InRange(T value) const { return start <= value && value <= end; }
    /// A range of whole numbers never draws its end.
    T GetRandomValue() const { return Chance().Range(start, end); }

    T start = 0;
    T end = 0;
};

using FloatRange = NumberRange<float>;
using IntRange = NumberRange<int>;
