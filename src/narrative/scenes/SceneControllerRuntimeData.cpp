/*
 * Decides when the seed shared by all scenes changes, and which wait activity, if there is one,
 * takes over. `Initialize` and `RandomBlock` lead to `CheckForSeedRegeneration`, which stores the
 * block and, on a new seed, resets the saved data of the scenes. The wait activity rests on a
 * saved record of an id and an ended flag. `ActivityData` caches what `FindWaitActivity` makes of
 * that record, so whatever writes the record must also drop the cache.
 */
#include "narrative/scenes/SceneControllerRuntimeData.h"

#include "core/time/NTimeManager.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "save/PersistentVariable.h"
#include "save/random/MarrowRandom.h"

namespace {

using RuntimeData = NSceneController::RuntimeData;
using State = RuntimeData::State;
using WaitActivity = RuntimeData::OverwrittenWaitActivity;

const PersistentVariable<std::string> OverwrittenWaitActivityData{"13c909a4-f0b4-4aae-a309-578f4bbc4972", "Activities",
                                                                  "OverwrittenWaitActivity"};
PerApp<SavedCache<Ref<NActivityData>>> waitActivity;
PerApp<std::map<FilterType, State::FilteredActivitiesResult>> filterResults;

TimeSpan TimeLeftOf(const NActivityData& activity) {
    // Never negative: a window that closed five minutes ago gives zero, the value that
    // `FindWaitActivity` tests for.
    return std::max(activity.exclusions.AppearDateRange().endDate - NTimeManager::CurrentTime(), TimeSpan());
}

Ref<NActivityData> FindWaitActivity() {
    const std::optional<WaitActivity::Data> record = WaitActivity::SavedData();
    const Ref<NActivityData> activity = record ? NActivityDatabase::GetActivityById(record->id) : nullptr;
    // Both conditions are needed: an activity not marked as ended stays in effect past its end
    // date, and a marked one stays until that date.
    const bool isOver = activity && record->end && TimeLeftOf(*activity) == TimeSpan();
    return isOver ? nullptr : activity;
}

}  // namespace

void RuntimeData::Initialize() {
    *Initialized = true;
    CheckForSeedRegeneration(false);
}

void RuntimeData::CheckForSeedRegeneration(bool forceReload) {
    const auto interval = [&](DateTime last) {
        return forceReload ? TimeSpan() : FullHourAfter(last, BlocksBetweenSeedRegeneration) - last;
    };
    bool regenerated = false;
    // With a step of one hour, a seed drawn at 14:25:10 gets 34 minutes 50 seconds. If the next is
    // drawn at 15:07:00, its interval is worked out again as 53 minutes, to end at 16:00.
    MarrowRandom::Block block(std::string(ActivitiesRandomBlockKey), interval, regenerated);
    // The interval was measured from the seed before. Left at that, the time left would not end on the hour.
    if (regenerated) block.TimeBetweenRegeneration = interval(block.LastRegenerationDate());
    MarrowRandom::SetBlock(std::move(block));

    *SeedChangedInLastLoad = regenerated;
    if (!regenerated) return;
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) scene->runtimeData.ResetData(forceReload);
}

MarrowRandom::Block& RuntimeData::RandomBlock() {
    // The block can be asked for before a scene load. `Initialize` stores one, so the second
    // lookup finds it.
    if (!MarrowRandom::GetBlock(ActivitiesRandomBlockKey)) Initialize();
    return *MarrowRandom::GetBlock(ActivitiesRandomBlockKey);
}

int RuntimeData::GenerationSeed() {
    return RandomBlock().Seed();
}

TimeSpan RuntimeData::LeftTimeForGeneration() {
    return RandomBlock().LeftTimeForRegeneration();
}

DateTime RuntimeData::FullHourAfter(DateTime time, int hours) {
    return time + TimeSpan(hours, -time.Minute(), -time.Second());
}

void State::SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates,
                            NActivitiesFilter::Entries removed) {
    (*filterResults)[type] = {std::move(candidates), std::move(removed)};
}

const State::FilteredActivitiesResult* State::GetFilterResult(FilterType type) {
    const auto found = filterResults->find(type);
    // The pointer reaches into the map, so a later `SetFilterResult` for the same type changes
    // what it shows.
    return found == filterResults->end() ? nullptr : &found->second;
}

void WaitActivity::Data::Describe(Schema<Data>& s) {
    s.Field("id", &Data::id);
    s.Field("end", &Data::end);
}

std::optional<WaitActivity::Data> WaitActivity::SavedData() {
    return ReadSavedRecord<Data>(OverwrittenWaitActivityData.Name(), OverwrittenWaitActivityData.Value());
}

void WaitActivity::SetSavedData(std::optional<Data> record) {
    if (record) OverwrittenWaitActivityData.SetValue(ToJson(*record).Dump());
    // Dropped even when nothing was written, so that the next `ActivityData` works the activity
    // out again.
    waitActivity->Drop();
}

Ref<NActivityData> WaitActivity::ActivityData() {
    return waitActivity->Get(FindWaitActivity);
}

TimeSpan WaitActivity::LeftWaitTime() {
    const Ref<NActivityData> activity = ActivityData();
    return activity ? TimeLeftOf(*activity) : TimeSpan();
}

bool WaitActivity::Overwrite(int id, TimeSpan durationFromNow) {
    const DateTime now = NTimeManager::CurrentTime();
    return Overwrite(id, now, now + durationFromNow);
}

bool WaitActivity::Overwrite(int id, DateTime startDate, DateTime endDate) {
    // Both checks come before the first change, so a refused call leaves the date range and the
    // saved record as they were.
    const Ref<NActivityData> activity = NActivityDatabase::GetActivityById(id);
    if (!activity) {
        Log::Fault("there is no activity {} to wait for", id);
        return false;
    }
    if (activity->exclusions.appearMode != ActivityAppearMode::OnlyShowThis) {
        Log::Error(
            "Activity {} doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait activity.",
            id);
        return false;
    }
    activity->exclusions.SetAppearDateRange({startDate, endDate});
    SetSavedData(Data{id, false});
    return true;
}

void WaitActivity::EndOverwrite() {
    // Before the end date this only marks the record. Calling it again after that date drops the
    // cache, and the activity is then found to be over.
    if (const Ref<NActivityData> activity = ActivityData()) SetSavedData(Data{activity->id, true});
}

void WaitActivity::ResetData() {
    // Written directly, because `SetSavedData` without a record would leave the old one in place.
    OverwrittenWaitActivityData.SetValue({});
    waitActivity->Drop();
}
