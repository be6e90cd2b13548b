#pragma once

#include "core/collections/Ranges.h"
#include "core/time/TimeConfiguration.h"

/// A run of blocks of the game day, both ends included. With the usual configuration a block is an hour.
struct NTimeIntervalElement {
    bool HasBlockInRange(int block) const { return executionRange.InRange(block); }
    std::vector<int> GetBlocks() const;
    /// The periods of the day that it touches, each once.
    std::vector<eDayPeriods> GetBelongPeriods() const;
    /// "Sunrrise, Day: 5 (6-11)"
    std::string ToString() const;

    IntRange executionRange;
};

/// The times of day at which an activity may appear. Data writes `[8, 17]`, or several: `[[0, 5], [22, 23]]`.
struct NTimeInterval {
    static NTimeInterval AllDay() { return {{{IntRange{0, 23}}}}; }

    bool TimeInRange(DateTime time) const;
    bool BlockInRange(int block) const;
    std::vector<int> GetAllBlocks() const;
    /// Adds or removes one block, and joins neighbouring blocks into runs.
    void SetBlockState(int block, bool on);

    std::vector<NTimeIntervalElement> intervals;
};

template <>
struct Codec<NTimeInterval> : CopiedByValue<NTimeInterval> {
    static void Read(NTimeInterval& value, const Json& json, Reader& reader);
    static Json Write(const NTimeInterval&) { return {}; }
};
