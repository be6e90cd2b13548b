#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Schema.h"

enum class TimeObjectType { Miliseconds, Seconds, Minutes, Hours, Days };

/// An amount of time as data writes it: a number and its unit.
struct TimeObject {
    static void Describe(Schema<TimeObject>& s);

    /// Zero for an unknown unit.
    TimeSpan Duration() const;
    operator TimeSpan() const { return Duration(); }

    double value = 0;
    TimeObjectType type = TimeObjectType::Miliseconds;
};
