/*
 * Selects activities by narrowing a list of candidates in steps. The constructor works out the
 * forced entries, which then stand at the head of the candidates and so win most conflicts that
 * are settled by order. AutomaticFilter starts from the scene's unlocked activities and draws from
 * the random block, while Filter starts from a given list. Both end in SettleConflicts. Steps that
 * reject entries go through Drop, which keeps the candidates, the removed list and the recorded
 * state in agreement.
 */
#include "narrative/scenes/NActivitiesFilter.h"

#include "engine/base/Strings.h"
#include "engine/flowchart/dialogs/Character.h"
#include "narrative/Lists.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "save/random/MarrowRandom.h"

namespace {

using Activity = NActivitiesFilter::Activity;
using Entries = NActivitiesFilter::Entries;
using Entry = NActivitiesFilter::Entry;
using State = NSceneController::RuntimeData::State;

constexpr int kPercent = 100;

MarrowRandom::Block& Block() {
    return NSceneController::RuntimeData::RandomBlock();
}

Entries PlainEntries(const ActivityList& activities) {
    Entries entries;
    for (const Ref<NActivityData>& data : activities) entries.push_back(std::make_shared<Activity>(Activity{data, {}}));
    return entries;
}

// Links go one level deep: the linked activities get entries with no links of their own, so two
// activities that link each other cause no endless recursion.
Entry EntryWithLinks(Ref<NActivityData> data) {
    const ActivityList linked = ActivityRef::Resolve(data->exclusions.overwrittenActivities);
    return std::make_shared<Activity>(Activity{data, PlainEntries(linked)});
}

ActivityList DataOf(const Entries& entries) {
    ActivityList activities;
    for (const Entry& entry : entries) activities.push_back(entry->data);
    return activities;
}

/// Null when there is none.
Entry FirstEntryOf(const Entries& entries, const Ref<NActivityData>& data) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry->data == data; });
    return found == entries.end() ? nullptr : *found;
}

// The linked entries are added as the same shared pointers that the entry holds, so a later step
// can find and remove those very entries.
void AppendWithLinks(Entries& list, const Entry& entry) {
    list.push_back(entry);
    Lists::Append(list, entry->linkedData);
}

/// Null for an activity of another kind.
const NCharacterActivityData* AsCharacter(const Entry& entry) {
    return dynamic_cast<const NCharacterActivityData*>(entry->data.Get());
}

bool SharesCharacterWithAny(const Entry& entry, const Entries& others) {
    const NCharacterActivityData* activity = AsCharacter(entry);
    return activity && std::ranges::any_of(others, [&](const Entry& other) {
               return AsCharacter(other) && AsCharacter(other)->HasAnyCharacter(activity->characters);
           });
}

Entries EntriesWithCharacter(Entries entries, const Ref<Character>& character) {
    std::erase_if(entries, [&](const Entry& entry) {
        return !AsCharacter(entry) || !AsCharacter(entry)->HasCharacter(character);
    });
    return entries;
}

/// The activities of each set of characters, in the order in which the sets first came up.
class CharacterGroups {
public:
    struct Group {
        std::string key;
        Entries entries;
    };

    // The names are sorted so that their order in the data does not matter: B,A and A,B both give
    // the key "A,B". The returned reference points into the vector and may dangle after the next
    // call, so use it at once.
    Entries& Of(const NCharacterActivityData& activity) {
        std::vector<std::string> names = activity.CharacterNames();
        std::ranges::sort(names);
        const std::string key = Strings::Join(names, ",");
        const auto found = std::ranges::find(groups, key, &Group::key);
        return found != groups.end() ? found->entries : groups.emplace_back(Group{key, {}}).entries;
    }
    const std::vector<Group>& All() const { return groups; }

private:
    std::vector<Group> groups;
};

/// Admits activities one by one, so that what earlier ones need and forbid decides about later ones.
struct Admission {
    // Judges against copies and stores the outcome at the end, so a refused activity leaves the
    // required and excluded lists as they were.
    bool Admit(const Ref<NActivityData>& activity) {
        ActivityList nextRequired = required;
        // An activity that is already required skips the check of its own requirements, but must
        // still pass the one for exclusions.
        if (!Lists::Has(required, activity)) {
            ActivityList chain;
            if (!activity->exclusions.CheckRequiredActivities(candidates, excluded, chain)) return false;
            // The first link of the chain is left out. The chain must not be empty here, or
            // begin() + 1 would be out of range.
            nextRequired.insert(nextRequired.end(), chain.begin() + 1, chain.end());
        }
        ActivityList newlyExcluded;
        if (!activity->exclusions.CheckExcludedActivities(candidates, nextRequired, newlyExcluded)) return false;
        Lists::Append(excluded, newlyExcluded);
        required = std::move(nextRequired);
        return true;
    }

    ActivityList candidates;
    ActivityList required;
    ActivityList excluded;
};

}  // namespace

NActivitiesFilter::NActivitiesFilter(Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds,
                                     bool checkUnlockedItems)
    : sceneData(sceneData), overwrittenActivitiesIds(std::move(overwrittenActivitiesIds)) {
    // This reads the members set by the initializer list. The parameter of the same name has been
    // moved from by now.
    overwrittenActivities = FilterOverwrittenActivities(checkUnlockedItems);
}

ActivityList NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
    if (sceneData->activities.empty()) {
        Log::Error("No Activities to show, make sure the activities are properly loaded the for Scene {}",
                   sceneData->dataName);
        return {};
    }
    removed.clear();
    candidates = onlyLoadOverwrittenActivities ? Entries() : GetUnlockedActivities();
    State::SetFilterResult(FilterType::Unlocked, candidates, {});

    // A tutorial replaces the whole selection: its list is returned at once, and the steps that
    // draw from the random block do not run.
    if (const std::optional<ActivityList> tutorial = FilterCandidatesByTutorialActivities()) {
        State::SetFilterResult(FilterType::Tutorial, candidates, {});
        State::SetFilterResult(FilterType::FullResult, candidates, removed);
        return *tutorial;
    }
    // The order matters. Priority and chance thin out the candidates before the groups draw their
    // winners, and the forced entries join the candidates in the shuffle. Moving a step would
    // change which draw falls to which activity.
    FilterCandidatesByPrioritizedActivitiesFromDate();
    FilterCandidatesByShowProbability();
    FilterCandidatesByCharacterGroupType();
    ShuffleCandidates();
    return SettleConflicts();
}

// An activity that is live already and also asked for by id stays a candidate and is listed as
// removed too, so that the caller can replace its instance. With 1 and 2 given and ids 2 and 3,
// the candidates begin as 2, 3, 1 and the removed as 2.
ActivityList NActivitiesFilter::Filter(const ActivityList& activitiesData, ActivityList* removedActivities) {
    candidates = overwrittenActivities;
    removed.clear();
    for (const Ref<NActivityData>& data : activitiesData) {
        if (!FirstEntryOf(candidates, data)) {
            candidates.push_back(EntryWithLinks(data));
        } else if (Lists::Has(overwrittenActivitiesIds, data->id)) {
            removed.push_back(EntryWithLinks(data));
        }
    }
    const ActivityList result = SettleConflicts();
    if (removedActivities) *removedActivities = DataOf(removed);
    return result;
}

// Characters are settled first, so that requirements are checked against what is left. The
// required characters come last, because either step before may have dropped their activity.
ActivityList NActivitiesFilter::SettleConflicts() {
    FilterCandidatesBySameCharacters();
    FilterCandidatesByShowableCandidates();
    VerifyRequiredCharacters();
    State::SetFilterResult(FilterType::FullResult, candidates, removed);
    return DataOf(candidates);
}

Entries NActivitiesFilter::GetActivityWithOverwritten(Ref<NActivityData> activityData) {
    Entries entries;
    AppendWithLinks(entries, EntryWithLinks(activityData));
    return entries;
}

Entries NActivitiesFilter::FilterOverwrittenActivities(bool checkUnlockedItems) const {
    Entries forced;
    const auto add = [&](const Ref<NActivityData>& data) {
        // An activity that came in earlier as a link counts as present, so it is not added again
        // and its own links are not followed.
        if (!FirstEntryOf(forced, data)) Lists::Append(forced, GetActivityWithOverwritten(data));
    };
    for (const int id : overwrittenActivitiesIds) {
        const Ref<NActivityData> data = NActivityDatabase::GetActivityById(id);
        // An id that names no activity is skipped. The ids are held to the item check at most, not
        // to the full unlock rules.
        if (data && (!checkUnlockedItems || data->exclusions.IsUnlockedBasedOnItems())) add(data);
    }
    for (const int id : sceneData->runtimeData.PriorityActivities()) {
        const Ref<NActivityData> data = NActivityDatabase::GetActivityById(id);
        // A locked priority activity still gets in if its rules do not tie its priority to a
        // change of appear date.
        if (data && (data->exclusions.IsUnlocked() || !data->exclusions.prioritizeWhenAppearDateChange)) add(data);
    }
    return forced;
}

Entries NActivitiesFilter::GetUnlockedActivities() const {
    Entries unlocked;
    for (const Ref<NActivityData>& data : sceneData->activities) {
        if (data->exclusions.IsUnlocked()) unlocked.push_back(EntryWithLinks(data));
    }
    return unlocked;
}

std::optional<ActivityList> NActivitiesFilter::FilterCandidatesByTutorialActivities() const {
    if (overwrittenActivities.empty()) return std::nullopt;
    ActivityList activities = DataOf(overwrittenActivities);
    Lists::Append(activities, DataOf(candidates));
    // Forced activities are looked at before the candidates, and the first one with tutorial
    // members wins. It is put at the head of its members.
    for (const Ref<NActivityData>& data : activities) {
        if (std::optional<ActivityList> members = data->exclusions.CheckForTutorialMembers()) {
            members->insert(members->begin(), data);
            return members;
        }
    }
    return std::nullopt;
}

void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate() {
    Entries prioritized;
    Entries others;
    for (const Entry& entry : candidates) {
        const bool hasPriority = AsCharacter(entry) && entry->data->exclusions.prioritizeWhenDateModifierIsInRange;
        (hasPriority ? prioritized : others).push_back(entry);
    }
    if (prioritized.empty()) return;
    // What remains in the list after this is what gets dropped: activities that share a character
    // with a prioritized one. Those without a shared character stay candidates.
    std::erase_if(others, [&](const Entry& entry) { return !SharesCharacterWithAny(entry, prioritized); });
    Drop(FilterType::PrioritizedByDate, others);
}

void NActivitiesFilter::FilterCandidatesByShowProbability() {
    Entries unlucky;
    for (const Entry& entry : candidates) {
        const NNarrativeActivityExclusions& rules = entry->data->exclusions;
        // No number is drawn for these, so switching the flag on one activity shifts the draws of
        // those after it.
        if (rules.alwaysShow) continue;
        const float roll = static_cast<float>(Block().Value()) * kPercent;
        // With a showProbability of 30 the bar is 70: a roll of 75 stays and a roll of 60 is
        // dropped.
        if (roll <= static_cast<float>(kPercent - rules.showProbability)) unlucky.push_back(entry);
    }
    Drop(FilterType::ShowProbability, unlucky);
}

void NActivitiesFilter::FilterCandidatesByCharacterGroupType() {
    CharacterGroups groups;
    for (const Entry& entry : candidates) {
        const NCharacterActivityData* activity = AsCharacter(entry);
        if (!activity || !activity->HasCharacters()) continue;
        // Backups are noted before the groups draw, so a loser can still stand in later for a
        // character that the scene requires.
        if (activity->CanBeBackupCharacter()) backupCharacterActivities.push_back(entry);
        groups.Of(*activity).push_back(entry);
    }
    if (groups.All().empty()) return;
    for (const Entry& entry : overwrittenActivities) {
        // A forced activity takes over its group alone. The group then has one entry and needs no
        // draw, and its former entries are left to the check for shared characters.
        if (const NCharacterActivityData* activity = AsCharacter(entry)) groups.Of(*activity) = {entry};
    }

    Entries losers;
    // The binding copies the group, so the erase below does not touch the stored one.
    for (auto [key, entries] : groups.All()) {
        if (entries.size() < 2) continue;
        // The entry erased here is the winner. In a group of three, a draw of 1 spares the second,
        // and the first and third are dropped.
        entries.erase(entries.begin() + Block().Range(0, static_cast<int>(entries.size())));
        Lists::Append(losers, entries);
    }
    Drop(FilterType::CharacterGroupType, losers);
}

void NActivitiesFilter::ShuffleCandidates() {
    // The forced entries go first, undrawn, and the old candidates become the pool.
    Entries pool = std::exchange(candidates, overwrittenActivities);
    while (!pool.empty()) {
        const auto drawn = pool.begin() + Block().Range(0, static_cast<int>(pool.size()));
        // An entry whose activity is already present is discarded, but its draw has been spent, so
        // the number of draws equals the size of the pool.
        if (!FirstEntryOf(candidates, (*drawn)->data)) {
            candidates.push_back(*drawn);
            // A linked activity that was drawn earlier in its own right must not be created twice.
            for (const Entry& linked : (*drawn)->linkedData) {
                if (!FirstEntryOf(candidates, linked->data)) candidates.push_back(linked);
            }
        }
        pool.erase(drawn);
    }
    State::SetFilterResult(FilterType::Shuffle, candidates, {});
}

// The earlier entry wins. With characters A, then A and B, then B, the second is dropped for A,
// and the third stays because the second never joined the staying list. Activities without
// character data are neither compared nor dropped here, except as links.
void NActivitiesFilter::FilterCandidatesBySameCharacters() {
    Entries staying;
    Entries dropped;
    for (const Entry& entry : candidates) {
        if (SharesCharacterWithAny(entry, staying)) {
            AppendWithLinks(dropped, entry);
        } else if (AsCharacter(entry)) {
            staying.push_back(entry);
        }
    }
    Drop(FilterType::SameCharacters, dropped);
}

void NActivitiesFilter::FilterCandidatesByShowableCandidates() {
    // The forced activities start out as required, which spares them the requirement check. The
    // candidates are a snapshot and still include those refused along the way.
    Admission admission{DataOf(candidates), DataOf(overwrittenActivities), {}};
    Entries dropped;
    for (const Entry& entry : candidates) {
        if (!admission.Admit(entry->data)) AppendWithLinks(dropped, entry);
    }
    // The exclusions are applied after the loop, when the list is complete, since it may name an
    // activity that was judged earlier. The check for presence keeps an entry from being recorded
    // as dropped twice.
    for (const Ref<NActivityData>& data : admission.excluded) {
        const Entry entry = FirstEntryOf(candidates, data);
        if (!Lists::Has(dropped, entry)) AppendWithLinks(dropped, entry);
    }
    Drop(FilterType::Showable, dropped);
}

void NActivitiesFilter::VerifyRequiredCharacters() {
    for (const Ref<Character>& character : sceneData->exclusions.vipCharacters) {
        if (!character || !EntriesWithCharacter(candidates, character).empty()) continue;
        // The backups are collected by the group step of AutomaticFilter. If only Filter has run
        // on this object, there are none and the missing character is just logged.
        const Entries backups = EntriesWithCharacter(backupCharacterActivities, character);
        if (backups.empty()) {
            Log::Error("There's no backup activity with {} as character", character->NameText());
        } else {
            // The backup is added after the conflict steps, so it is not tested against the other
            // candidates.
            candidates.push_back(Chance().Pick(backups));
        }
    }
    State::SetFilterResult(FilterType::RequiredCharacters, candidates, {});
}

// Entries are compared as pointers, so pass those that the candidates hold, not new ones made for
// the same activity.
void NActivitiesFilter::Drop(FilterType step, const Entries& dropped) {
    for (const Entry& entry : dropped) Lists::RemoveFirst(candidates, entry);
    Lists::Append(removed, dropped);
    State::SetFilterResult(step, candidates, dropped);
}
