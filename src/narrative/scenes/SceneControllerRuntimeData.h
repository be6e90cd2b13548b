#pragma once

#include "narrative/scenes/NActivitiesFilter.h"
#include "narrative/scenes/NSceneController.h"

namespace MarrowRandom {
class Block;
}

/// The seeded chance from which every scene draws its activities. The first load in a new clock hour changes the seed.
class NSceneController::RuntimeData {
public:
    /// What the scene change tells the selection, and what each step of the selection last did.
    struct State {
        struct FilteredActivitiesResult {
            NActivitiesFilter::Entries candidates;
            NActivitiesFilter::Entries removed;
        };

        static inline PerApp<bool> RandomActivitiesExcluded;
        static inline PerApp<Ref<NSceneObject>> RandomActivitiesSceneObjectExcluder;

        static void SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates,
                                    NActivitiesFilter::Entries removed);
        /// Null when the step has stored none. For inspection only.
        static const FilteredActivitiesResult* GetFilterResult(FilterType type);
    };

    /// An activity that takes over: while it is in effect, every scene change shows only it and those that it links.
    struct OverwrittenWaitActivity {
        struct Data {
            static void Describe(Schema<Data>& s);

            int id = 0;
            bool end = false;
        };

        static std::optional<Data> SavedData();
        /// Nothing leaves the saved record as it is.
        static void SetSavedData(std::optional<Data> record);

        /// The one in effect, or none. It is worked out at launch and when the record changes, not as time passes.
        static Ref<NActivityData> ActivityData();
        static TimeSpan LeftWaitTime();
        /// False, with an error, for an activity whose appear mode is not `OnlyShowThis`.
        static bool Overwrite(int id, TimeSpan durationFromNow);
        static bool Overwrite(int id, DateTime startDate, DateTime endDate);
        /// Lets it lapse once its end date has passed.
        static void EndOverwrite();
        static void ResetData();
    };

    static inline PerApp<bool> Initialized;
    static inline PerApp<bool> SeedChangedInLastLoad;

    /// Every scene load calls it.
    static void Initialize();
    /// A new seed also resets what every scene has saved about its selection.
    static void CheckForSeedRegeneration(bool forceReload);
    static void RegenerateSeed() { CheckForSeedRegeneration(true); }

    /// Initializes if no load has yet.
    static MarrowRandom::Block& RandomBlock();
    static int GenerationSeed();
    static TimeSpan LeftTimeForGeneration();
    /// `hours` after `time`, less its minutes and seconds.
    static DateTime FullHourAfter(DateTime time, int hours);
};
