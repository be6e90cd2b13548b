#pragma once

#include "economy/progress/Quest.h"
#include "engine/object/Schema.h"

/// A quest being measured. It counts nothing itself: it is complete once its kind's score has grown by its goal.
struct ActiveQuest {
    static void Describe(Schema<ActiveQuest>& s);

    Quest questId;
    int progressOnStart = 0;
    bool isRedeemed = false;
    int goal = 0;
};

/// The score of one kind over the whole life of the save.
struct TrackedQuest {
    static void Describe(Schema<TrackedQuest>& s);

    Quest questId;
    int allTimeProgress = 0;
};

/// The saved record of all quests.
struct TrackedQuestsData {
    static void Describe(Schema<TrackedQuestsData>& s);

    /// Appends an entry for a kind that has none.
    TrackedQuest& GetTrackedQuest(const Quest& kind);
    void IncreaseProgress(const Quest& kind, int amount) { GetTrackedQuest(kind).allTimeProgress += amount; }
    void SetProgress(const Quest& kind, int value) { GetTrackedQuest(kind).allTimeProgress = value; }

    /// Both give the first of that kind.
    std::optional<ActiveQuest> GetRepeatableActiveQuest(const Quest& kind) const;
    std::optional<ActiveQuest> GetMilestoneActiveQuest(const Quest& kind) const;

    /// Whether redeemed or not. False for none.
    bool IsComplete(const std::optional<ActiveQuest>& quest) const;
    bool IsRedeemable(const std::optional<ActiveQuest>& quest) const { return IsComplete(quest) && !quest->isRedeemed; }
    bool IsRepeatableActiveQuestComplete(const Quest& kind) const { return IsComplete(GetRepeatableActiveQuest(kind)); }
    bool IsMilestoneQuestComplete(const Quest& kind) const { return IsComplete(GetMilestoneActiveQuest(kind)); }

    std::vector<ActiveQuest> repeatableQuests;
    std::vector<ActiveQuest> milestoneQuests;
    std::vector<TrackedQuest> allQuests;
};
