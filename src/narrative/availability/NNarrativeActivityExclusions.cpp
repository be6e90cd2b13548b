/*
 * Works out which activities can appear together, and which ones a tutorial step calls for.
 * Requirements are followed from one activity to the next, through the `exclusions` of each, and
 * exclusions are gathered along the same chain. The two checks take the caller's lists of
 * candidates and of activities already ruled out or required, and hand back what they found
 * through their last parameter. Tutorial progress and the appear date flag are not held here but
 * looked up in `TutorialManager` and `NActivitiesAppearDates` at each call.
 */
#include "narrative/availability/NNarrativeActivityExclusions.h"

#include "core/tutorial/TutorialManager.h"
#include "narrative/Lists.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/availability/NActivitiesAppearDates.h"

void NTutorialActivityMember::Describe(Schema<NTutorialActivityMember>& s) {
    s.Field("activities", &NTutorialActivityMember::activities);
    s.Field("tutorialKey", &NTutorialActivityMember::tutorialKey).Required();
    s.Field("executionType", &NTutorialActivityMember::executionType);
}

// A step that has no block counts as not in effect, so the search in `CheckForTutorialMembers`
// goes on to the next member.
bool NTutorialActivityMember::GetState() const {
    const auto blocks = TutorialManager::Blocks();
    if (!blocks.contains(tutorialKey)) {
        Log::Fault("an activity names the tutorial step {}, which has no block", static_cast<int>(tutorialKey));
        return false;
    }
    const TutorialBlock& block = *blocks.at(tutorialKey);
    switch (executionType) {
        case NTutorialActivityMemberExecutionType::Finished: return block.Finished();
        case NTutorialActivityMemberExecutionType::Triggered: return block.Triggered();
        case NTutorialActivityMemberExecutionType::TriggeredAndFinished: return block.Triggered() && block.Finished();
    }
    return false;
}

void NNarrativeActivityExclusions::Describe(Schema<NNarrativeActivityExclusions>& s) {
    using Self = NNarrativeActivityExclusions;
    s.Extends<NActivityExclusions>();
    s.Field("alwaysShow", &Self::alwaysShow);
    s.Field("showProbability", &Self::showProbability);
    s.Field("prioritizeWhenAppearDateChange", &Self::prioritizeWhenAppearDateChange);
    s.Field("priorityRemoveTrigger", &Self::priorityRemoveTrigger);
    s.Field("appearMode", &Self::appearMode);
    s.Field("tutorialMembers", &Self::tutorialMembers);
    s.Field("overwrittenActivities", &Self::overwrittenActivities);
    s.Field("excludedActivities", &Self::excludedActivities);
    s.Field("requiredActivities", &Self::requiredActivities);
    s.Field("optionalRequiredActivities", &Self::optionalRequiredActivities);
}

bool NNarrativeActivityExclusions::AppearDateRecentlyChanged() const {
    return NActivitiesAppearDates::GetRecentlyChangedState(ActivityId());
}

// Can be const because the flag is stored under the activity's id in `NActivitiesAppearDates`, not
// in this object.
void NNarrativeActivityExclusions::SetAppearDateRecentlyChanged(bool value) const {
    NActivitiesAppearDates::SetRecentlyChangedState(ActivityId(), value, true);
}

bool NNarrativeActivityExclusions::CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded,
                                                           ActivityList& allRequiredActivities) const {
    if (Lists::Has(excluded, activityData)) return false;
    // Joins before its needs are checked, which ends cycles: if A requires B and B requires A, B
    // finds A already in the list and passes.
    allRequiredActivities.push_back(activityData);

    // One that fails leaves the list as it was, so that the next optional activity starts clean.
    const auto canJoin = [&](const ActivityRef& ref) {
        const Ref<NActivityData> other = ref.Get();
        if (Lists::Has(allRequiredActivities, other)) return true;
        if (!Lists::Has(candidates, other)) return false;
        // The recursion works on a copy, since it appends before it knows whether it will succeed.
        ActivityList chain = allRequiredActivities;
        if (!other->exclusions.CheckRequiredActivities(candidates, excluded, chain)) return false;
        allRequiredActivities = std::move(chain);
        return true;
    };
    // All required activities must join, but the optional ones stop at the first that can, so
    // later optional ones are not added.
    if (!std::ranges::all_of(requiredActivities, canJoin)) return false;
    return !HasOptionalRequiredActivities() || std::ranges::any_of(optionalRequiredActivities, canJoin);
}

bool NNarrativeActivityExclusions::CheckExcludedActivities(const ActivityList& candidates, const ActivityList& required,
                                                           ActivityList& allExcludedActivities) const {
    allExcludedActivities.clear();
    for (const Ref<NActivityData>& other : GetAllExcludedActivitiesRecursively(activityData)) {
        // The list then holds just the candidates found so far, so it is of use only after a
        // result of true.
        if (Lists::Has(required, other)) return false;
        if (Lists::Has(candidates, other)) allExcludedActivities.push_back(other);
    }
    return true;
}

ActivityList NNarrativeActivityExclusions::GetAllRequiredActivitiesRecursively(Ref<NActivityData> activity) {
    ActivityList found{activity};
    // Breadth first, by index because the list grows during the loop. If A requires B and C, and B
    // requires C and D, it becomes A, B, C, D.
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const Ref<NActivityData>& other : ActivityRef::Resolve(found[next]->exclusions.requiredActivities)) {
            if (!Lists::Has(found, other)) found.push_back(other);
        }
    }
    // The activity itself was put first so that a cycle could not add it again. It is not one of
    // its own requirements.
    found.erase(found.begin());
    return found;
}

ActivityList NNarrativeActivityExclusions::GetAllExcludedActivitiesRecursively(Ref<NActivityData> activity) {
    ActivityList excluded = ActivityRef::Resolve(activity->exclusions.excludedActivities);
    // Optional required activities are not followed, so what they exclude does not count here.
    for (const Ref<NActivityData>& required : GetAllRequiredActivitiesRecursively(activity)) {
        Lists::Append(excluded, ActivityRef::Resolve(required->exclusions.excludedActivities));
    }
    return excluded;
}

std::optional<ActivityList> NNarrativeActivityExclusions::CheckForTutorialMembers() const {
    const auto member = std::ranges::find_if(tutorialMembers, &NTutorialActivityMember::GetState);
    // The first member in list order wins. One in effect without activities gives an empty list,
    // which differs from no result.
    if (member == tutorialMembers.end()) return std::nullopt;
    return ActivityRef::Resolve(member->activities);
}
