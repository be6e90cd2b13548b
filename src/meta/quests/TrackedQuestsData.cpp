/*
 * Searches the saved quest record and decides when a quest is complete. Active quests and all-time
 * scores are joined by `questId`, so completion needs the record as well as the quest.
 */
#include "meta/quests/TrackedQuestsData.h"

namespace {

// Gives a copy, so changing the result leaves the record as it was.
template <class Entry>
std::optional<Entry> FirstOfKind(const std::vector<Entry>& entries, const Quest& kind) {
    const auto found = std::ranges::find(entries, kind, &Entry::questId);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void ActiveQuest::Describe(Schema<ActiveQuest>& s) {
    s.Field("questId", &ActiveQuest::questId);
    s.Field("progressOnStart", &ActiveQuest::progressOnStart);
    s.Field("isRedeemed", &ActiveQuest::isRedeemed);
    s.Field("goal", &ActiveQuest::goal);
}

void TrackedQuest::Describe(Schema<TrackedQuest>& s) {
    s.Field("questId", &TrackedQuest::questId);
    s.Field("allTimeProgress", &TrackedQuest::allTimeProgress);
}

void TrackedQuestsData::Describe(Schema<TrackedQuestsData>& s) {
    s.Field("repeatableQuests", &TrackedQuestsData::repeatableQuests);
    s.Field("milestoneQuests", &TrackedQuestsData::milestoneQuests);
    s.Field("allQuests", &TrackedQuestsData::allQuests);
}

TrackedQuest& TrackedQuestsData::GetTrackedQuest(const Quest& kind) {
    const auto found = std::ranges::find(allQuests, kind, &TrackedQuest::questId);
    // Adds an entry for a kind without one, so a lookup can change the record. The reference
    // points into the vector, and a later addition may invalidate it.
    return found != allQuests.end() ? *found : allQuests.emplace_back(TrackedQuest{kind});
}

std::optional<ActiveQuest> TrackedQuestsData::GetRepeatableActiveQuest(const Quest& kind) const {
    return FirstOfKind(repeatableQuests, kind);
}

std::optional<ActiveQuest> TrackedQuestsData::GetMilestoneActiveQuest(const Quest& kind) const {
    return FirstOfKind(milestoneQuests, kind);
}

bool TrackedQuestsData::IsComplete(const std::optional<ActiveQuest>& quest) const {
    if (!quest) return false;
    const std::optional<TrackedQuest> score = FirstOfKind(allQuests, quest->questId);
    // A kind without a score counts as 0. Started at 40 with a goal of 10, a quest is incomplete
    // at 47 (7) and complete at 50 (10).
    return (score ? score->allTimeProgress : 0) - quest->progressOnStart >= quest->goal;
}
