#pragma once

#include <memory>

#include "narrative/activities/ActivityRef.h"

class Character;
class NSceneData;

/// The steps of a selection, in order.
enum class FilterType {
    Unlocked,
    Tutorial,
    PrioritizedByDate,
    ShowProbability,
    CharacterGroupType,
    Shuffle,
    SameCharacters,
    Showable,
    RequiredCharacters,
    FullResult,
};

/// One selection of the activities that a scene shows.
///
/// A seed and a step of the saved random block must always give the same selection, so the number and the order of the
/// draws are part of the save format. Only the pick among backups is left to ordinary chance.
class NActivitiesFilter {
public:
    struct Activity;
    /// Entries are told apart by identity: one activity may have several.
    using Entry = std::shared_ptr<const Activity>;
    using Entries = std::vector<Entry>;

    struct Activity {
        bool HasLinkedData() const { return !linkedData.empty(); }

        Ref<NActivityData> data;
        /// The activities that come and go with it.
        Entries linkedData;
    };

    /// The forced activities are those of the ids, and then the scene's priority activities.
    NActivitiesFilter(Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds, bool checkUnlockedItems);

    /// The whole selection, in order of creation.
    ActivityList AutomaticFilter(bool onlyLoadOverwrittenActivities);
    /// Merges the forced activities into a given list, drawing nothing.
    ActivityList Filter(const ActivityList& activitiesData, ActivityList* removedActivities = nullptr);

private:
    /// Its entry, and then one for each activity that it links.
    static Entries GetActivityWithOverwritten(Ref<NActivityData> activityData);

    Entries FilterOverwrittenActivities(bool checkUnlockedItems) const;
    Entries GetUnlockedActivities() const;
    std::optional<ActivityList> FilterCandidatesByTutorialActivities() const;
    void FilterCandidatesByPrioritizedActivitiesFromDate();
    void FilterCandidatesByShowProbability();
    void FilterCandidatesByCharacterGroupType();
    void ShuffleCandidates();
    void FilterCandidatesBySameCharacters();
    void FilterCandidatesByShowableCandidates();
    void VerifyRequiredCharacters();
    ActivityList SettleConflicts();

    /// Moves the entries from the candidates to the removed, and records the step.
    void Drop(FilterType step, const Entries& dropped);

    Ref<NSceneData> sceneData;
    ActivityIds overwrittenActivitiesIds;
    Entries overwrittenActivities;
    Entries backupCharacterActivities;
    Entries candidates;
    Entries removed;
};
