/*
 * Runs the life of quests on one saved record: starting, progress, completion and redemption.
 * Changes go through `Change`, which reads the record, edits it and stores it whole; queries work
 * on a copy from `TrackedQuestsData`. Progress is kept per kind as an all-time score, and an
 * active quest holds only its starting score and goal, so one update serves a repeatable quest and
 * a milestone of the same kind. Events are raised after the record is stored.
 */
#include "meta/quests/QuestManager.h"

#include "meta/quests/QuestData.h"
#include "save/PersistentVariable.h"

namespace {

using Record = TrackedQuestsData;
using QuestList = std::vector<ActiveQuest> Record::*;

// The optional tells a save without a record from one whose record is empty.
const PersistentVariable<std::optional<Record>> kTrackedQuests{"55b5d14c-a040-4688-b69f-983cd55e35a8"};
const PersistentVariable<int> kTotalQuestsFinished{"a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013"};

/// None when the saved text is unreadable.
std::optional<Record> Read() {
    std::optional<Record> record;
    RunGuarded(fmt::format("reading the tracked quests {}", kTrackedQuests.Path()), [&] {
        // The first read stores an empty record, so even a query can write to the save. It happens
        // inside the guard, so a failure here also leaves the result empty.
        if (!kTrackedQuests.Value()) kTrackedQuests.SetValue(Record());
        record = kTrackedQuests.Value();
    });
    return record;
}

/// Gives the record as it was stored.
std::optional<Record> Change(const std::function<void(Record&)>& change) {
    std::optional<Record> record = Read();
    // Stops before the edit and the store, and the empty result tells the caller to raise no
    // events.
    if (!record) return record;
    change(*record);
    kTrackedQuests.SetValue(record);
    return record;
}

std::optional<int> GoalOf(const Quest& kind) {
    if (const Ref<QuestData> data = QuestDatabase::GetQuestById(kind)) return data->goal;
    Log::Fault("The quest {} has no asset, and cannot be started", kind.Name());
    return std::nullopt;
}

void StartRepeatable(Record& record, const Quest& kind) {
    if (const std::optional<int> goal = GoalOf(kind)) {
        // The current score becomes the starting point, so earlier progress does not count:
        // started at 40 with a goal of 10, the quest is complete at 50.
        record.repeatableQuests.push_back({kind, record.GetTrackedQuest(kind).allTimeProgress, false, *goal});
    }
}

// Takes the list as a member pointer, so repeatable quests and milestones share these steps.
// Completion is not tested here: the caller decides when a quest may be finished, and each call
// that finds the quest adds one to the total.
void Finish(QuestList list, const Quest& kind, bool remove) {
    Change([&](Record& record) {
        const auto quest = std::ranges::find(record.*list, kind, &ActiveQuest::questId);
        if (quest == (record.*list).end()) return Log::Error("The quest {} is not active", kind.Name());
        kTotalQuestsFinished.SetValue(kTotalQuestsFinished.Value() + 1);
        // The mark matters only when the quest stays in the list, where it keeps the quest from
        // being announced as redeemable.
        quest->isRedeemed = true;
        if (remove) (record.*list).erase(quest);
    });
}

bool AreAllComplete(const Record& record, QuestList list) {
    return std::ranges::all_of(record.*list, [&](const ActiveQuest& quest) { return record.IsComplete(quest); });
}

// A kind that is not active gives false, so it raises no progress event.
bool IsUnredeemed(const std::optional<ActiveQuest>& quest) {
    return quest && !quest->isRedeemed;
}

}  // namespace

int QuestManager::TotalQuestsFinished() {
    return kTotalQuestsFinished.Value();
}

Record QuestManager::TrackedQuestsData() const {
    return Read().value_or(Record());
}

void QuestManager::UpdateQuestProgress(const Quest& kind, int progressToAdd) {
    // The events below are judged on the record as stored, so a handler that queries the manager
    // finds the new progress.
    const auto stored = Change([&](Record& record) { record.IncreaseProgress(kind, progressToAdd); });
    if (!stored) return;
    if (IsUnredeemed(stored->GetRepeatableActiveQuest(kind))) OnRepeatableQuestProgressed->Raise(kind);
    if (IsUnredeemed(stored->GetMilestoneActiveQuest(kind))) OnMilestoneQuestProgressed->Raise(kind);
    // The step that completes a quest raises both its progress and its completion event. When the
    // kind is complete in both lists, only the repeatable completion is raised.
    if (stored->IsRepeatableActiveQuestComplete(kind)) {
        OnRepeatableQuestComplete->Raise(kind);
    } else if (stored->IsMilestoneQuestComplete(kind)) {
        OnMilestoneQuestComplete->Raise(kind);
    }
}

void QuestManager::OverrideQuestProgress(const Quest& kind, int progressToSet) {
    const auto stored = Change([&](Record& record) { record.SetProgress(kind, progressToSet); });
    if (!stored) return;
    // Raises exactly one event, and always a repeatable one, even if the kind is active only as a
    // milestone.
    const bool complete = stored->IsRepeatableActiveQuestComplete(kind);
    (complete ? OnRepeatableQuestComplete : OnRepeatableQuestProgressed)->Raise(kind);
}

void QuestManager::CheckActiveQuestsStatus() const {
    const Record record = TrackedQuestsData();
    for (const ActiveQuest& quest : record.repeatableQuests) {
        // Returning here limits a call to one event. Milestones get their turn only when no
        // repeatable quest is redeemable.
        if (record.IsRedeemable(quest)) return OnRepeatableQuestComplete->Raise(quest.questId);
    }
    for (const ActiveQuest& quest : record.milestoneQuests) {
        if (record.IsRedeemable(quest)) return OnMilestoneQuestComplete->Raise(quest.questId);
    }
}

void QuestManager::StartCustomActiveQuests(const std::vector<Quest>& questsToStart) {
    Change([&](Record& record) {
        // Only the active list is cleared. The scores in `allQuests` stay, and `StartRepeatable`
        // takes its starting points from them.
        record.repeatableQuests.clear();
        for (const Quest& kind : questsToStart) StartRepeatable(record, kind);
    });
}

void QuestManager::GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve,
                                               const std::vector<Ref<QuestData>>& questsToExclude) {
    Change([&](Record& record) {
        // The copy is needed because the list is cleared next: preserved quests are looked up in
        // it and keep their starting score, goal and redeemed mark.
        const Record before = record;
        record.repeatableQuests.clear();
        for (const Quest& kind : questsToPreserve) {
            if (const std::optional<ActiveQuest> running = before.GetRepeatableActiveQuest(kind)) {
                record.repeatableQuests.push_back(*running);
            } else {
                StartRepeatable(record, kind);
            }
        }
        // Counts what was really added, so a preserved kind that could not start leaves its place
        // to the draw. With an amount of 3 and one quest kept, 2 are drawn; with 4 kept the result
        // is -1, and none are.
        const int missing = amount - static_cast<int>(record.repeatableQuests.size());
        for (const Ref<QuestData>& drawn : QuestDatabase::GetRandomRepeatableQuests(missing, questsToExclude)) {
            StartRepeatable(record, drawn->questId);
        }
    });
}

void QuestManager::GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack,
                                                 const std::vector<int>& overrideGoals) {
    Change([&](Record& record) {
        // Built apart from the record, since the old list is still searched in the loop. The new
        // order is that of `milestonesToTrack`.
        std::vector<ActiveQuest> milestones;
        for (std::size_t i = 0; i < milestonesToTrack.size(); ++i) {
            const Quest& kind = milestonesToTrack[i];
            // A milestone already active keeps its goal, even when an override is given. Overrides
            // match by position: for 3 new milestones and 1 override, the second and third take
            // the goal of their asset.
            if (const std::optional<ActiveQuest> running = record.GetMilestoneActiveQuest(kind)) {
                milestones.push_back(*running);
            } else if (const std::optional<int> goal = i < overrideGoals.size() ? overrideGoals[i] : GoalOf(kind)) {
                // Unlike `StartRepeatable`, this does not copy the current score, so earlier
                // progress counts: with a score of 40 and a goal of 50, only 10 are left.
                milestones.push_back({.questId = kind, .goal = *goal});
            }
        }
        record.milestoneQuests = std::move(milestones);
    });
}

void QuestManager::FinishRepeatableActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests) {
    Finish(&Record::repeatableQuests, questToFinish, removeFromActiveQuests);
}

void QuestManager::FinishMilestoneActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests) {
    Finish(&Record::milestoneQuests, questToFinish, removeFromActiveQuests);
}

void QuestManager::ClearMilestoneActiveQuest() {
    Change([](Record& record) { record.milestoneQuests.clear(); });
}

std::optional<ActiveQuest> QuestManager::GetRepeatableActiveQuest(const Quest& kind) const {
    return TrackedQuestsData().GetRepeatableActiveQuest(kind);
}

bool QuestManager::IsRepeatableActiveQuestCompleted(const Quest& kind) const {
    return TrackedQuestsData().IsRepeatableActiveQuestComplete(kind);
}

bool QuestManager::IsRepeatableActiveQuestRedeemable(const Quest& kind) const {
    // One copy serves both steps, so the quest and its score come from the same read.
    const Record record = TrackedQuestsData();
    return record.IsRedeemable(record.GetRepeatableActiveQuest(kind));
}

bool QuestManager::IsMilestoneActiveQuestRedeemable(const Quest& kind) const {
    const Record record = TrackedQuestsData();
    return record.IsRedeemable(record.GetMilestoneActiveQuest(kind));
}

bool QuestManager::AreAllRepeatableActiveQuestsCompleted() const {
    return AreAllComplete(TrackedQuestsData(), &Record::repeatableQuests);
}

bool QuestManager::AreAllMilestoneActiveQuestsCompleted() const {
    return AreAllComplete(TrackedQuestsData(), &Record::milestoneQuests);
}

// Quests that were finished with removal are no longer listed, so they cannot hold this back.
bool QuestManager::AreAllRepeatableActiveQuestsRedeemed() const {
    return std::ranges::all_of(GetAllRepeatableActiveQuests(), &ActiveQuest::isRedeemed);
}

bool QuestManager::AreAllMilestoneActiveQuestsRedeemed() const {
    return std::ranges::all_of(GetMilestoneActiveQuests(), &ActiveQuest::isRedeemed);
}
