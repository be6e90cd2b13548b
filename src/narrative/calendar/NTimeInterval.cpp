/*
 * Answers whether an activity may appear at a time of day, and edits and reads the hours that say
 * so. A moment is first turned into a block by the time configuration, then tested against each
 * run of blocks. Edits go the other way: the runs are spread into single blocks, changed, and
 * built up again.
 */
#include "narrative/calendar/NTimeInterval.h"

#include "core/time/NTimeManager.h"
#include "engine/base/Strings.h"
#include "narrative/Lists.h"
#include "narrative/calendar/NModifierLapse.h"

std::vector<int> NTimeIntervalElement::GetBlocks() const {
    return CountUp(executionRange.start, executionRange.end);
}

std::vector<eDayPeriods> NTimeIntervalElement::GetBelongPeriods() const {
    std::vector<eDayPeriods> periods;
    for (const int block : GetBlocks()) {
        const eDayPeriods period = NTimeManager::Config()->GetPeriobByBlockIndex(block);
        // Neighbouring blocks often share a period; this keeps each one once, in the order in
        // which the run reaches it.
        if (!Lists::Has(periods, period)) periods.push_back(period);
    }
    return periods;
}

std::string NTimeIntervalElement::ToString() const {
    std::vector<std::string> names;
    for (const eDayPeriods period : GetBelongPeriods()) names.push_back(EnumName(period));
    return fmt::format("{}: {} ({}-{})", Strings::Join(names, ", "), executionRange.Lenght(), executionRange.start,
                       executionRange.end);
}

bool NTimeInterval::TimeInRange(DateTime time) const {
    return BlockInRange(NTimeManager::Config()->GetCurrentTimePeriod(time));
}

bool NTimeInterval::BlockInRange(int block) const {
    // With no intervals no block is in range, so an empty list means never, not all day.
    return std::ranges::any_of(intervals, [&](const auto& element) { return element.HasBlockInRange(block); });
}

std::vector<int> NTimeInterval::GetAllBlocks() const {
    std::vector<int> blocks;
    for (const NTimeIntervalElement& element : intervals) Lists::Append(blocks, element.GetBlocks());
    return blocks;
}

void NTimeInterval::SetBlockState(int block, bool on) {
    std::vector<int> blocks = GetAllBlocks();
    if (on) {
        blocks.push_back(block);
    } else {
        Lists::RemoveFirst(blocks, block);
    }
    // Joining compares a block only with the end of the last run, so the blocks must ascend.
    std::ranges::sort(blocks);

    intervals.clear();
    for (const int next : blocks) {
        // Taking 9 out of 8-10 leaves 8 and 10, which do not touch and become two runs. Putting it
        // back gives 8, 9, 10, and each extends the run before it.
        if (!intervals.empty() && intervals.back().executionRange.end + 1 == next) {
            intervals.back().executionRange.end = next;
        } else {
            intervals.push_back({IntRange{next, next}});
        }
    }
}

void Codec<NTimeInterval>::Read(NTimeInterval& value, const Json& json, Reader& reader) {
    if (!json.IsArray()) return reader.Expected(json, "hours such as [8, 17]");
    // The first item tells the two forms apart: in `[8, 17]` it is a number, so the whole array is
    // wrapped and read as a list of one pair. An empty array is accepted and leaves no intervals.
    const bool isOnePair = !json.Items().empty() && !json.Items().front().IsArray();
    value.intervals.clear();
    for (const Json& pair : isOnePair ? Json::Array(1, json) : json.Items()) {
        const Json::Array& ends = pair.Items();
        if (ends.size() == 2 && ends[0].IsInteger() && ends[1].IsInteger()) {
            value.intervals.push_back({IntRange{ends[0].AsInt(), ends[1].AsInt()}});
        } else {
            // A bad pair is reported and left out; the others still count.
            reader.Expected(pair, "a first and a last hour");
        }
    }
}
