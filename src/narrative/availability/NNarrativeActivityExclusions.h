#pragma once

#include "narrative/activities/ActivityRef.h"
#include "narrative/availability/NActivityExclusions.h"

enum class TutorialKeys;

/// What ends the priority that a new appear date gives.
enum class ActivityPriorityRemoveTrigger { Appearing = 0, Interaction = 1, DoNotRemove = 10 };
/// `OnlyShowThis` lets an activity become the wait activity.
enum class ActivityAppearMode { Default, OnlyShowThis };
enum class NTutorialActivityMemberExecutionType { Finished, Triggered, TriggeredAndFinished };

/// A tutorial step during which a forced load shows these activities and no others.
struct NTutorialActivityMember {
    static void Describe(Schema<NTutorialActivityMember>& s);

    bool GetState() const;

    std::vector<ActivityRef> activities;
    TutorialKeys tutorialKey{};
    NTutorialActivityMemberExecutionType executionType = NTutorialActivityMemberExecutionType::TriggeredAndFinished;
};

/// Adds how an available activity is picked: by what chance, and with or without which others.
class NNarrativeActivityExclusions : public NActivityExclusions {
public:
    static void Describe(Schema<NNarrativeActivityExclusions>& s);

    /// Its required activities, then theirs and so on, each once.
    static ActivityList GetAllRequiredActivitiesRecursively(Ref<NActivityData> activity);
    /// Its excluded activities, then those of all that it requires.
    static ActivityList GetAllExcludedActivitiesRecursively(Ref<NActivityData> activity);

    bool HasTutorialMembers() const { return !tutorialMembers.empty(); }
    bool HasOverwrittenActivities() const { return !overwrittenActivities.empty(); }
    bool HasExcludedActivities() const { return !excludedActivities.empty(); }
    bool HasRequiredActivities() const { return !requiredActivities.empty(); }
    bool HasOptionalRequiredActivities() const { return !optionalRequiredActivities.empty(); }
    bool HasActivityExclusions() const { return HasExcludedActivities() || HasRequiredActivities(); }

    bool AppearDateRecentlyChanged() const;
    void SetAppearDateRecentlyChanged(bool value) const;

    /// Whether all that it needs can appear with it. Appends this activity and those to `allRequiredActivities`.
    bool CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded,
                                 ActivityList& allRequiredActivities) const;
    /// False when it would exclude one of `required`. `allExcludedActivities` becomes the candidates that it excludes.
    bool CheckExcludedActivities(const ActivityList& candidates, const ActivityList& required,
                                 ActivityList& allExcludedActivities) const;
    /// The activities of the first tutorial member in effect, if one is.
    std::optional<ActivityList> CheckForTutorialMembers() const;

    bool alwaysShow = true;
    /// In percent, when not `alwaysShow`.
    int showProbability = 0;
    bool prioritizeWhenAppearDateChange = false;
    ActivityPriorityRemoveTrigger priorityRemoveTrigger = ActivityPriorityRemoveTrigger::Appearing;
    ActivityAppearMode appearMode = ActivityAppearMode::Default;
    std::vector<NTutorialActivityMember> tutorialMembers;
    /// Linked activities, which are created along with this one whatever their own rules say.
    std::vector<ActivityRef> overwrittenActivities;
    std::vector<ActivityRef> excludedActivities;
    std::vector<ActivityRef> requiredActivities;
    /// At least one of these must appear.
    std::vector<ActivityRef> optionalRequiredActivities;
};
