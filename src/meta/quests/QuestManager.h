#pragma once

#include "engine/scene/Component.h"
#include "meta/quests/TrackedQuestsData.h"

class QuestData;

/// Keeps the all-time score of each kind of quest, and measures the active quests against it.
///
/// Every operation reads the saved record afresh. One that cannot be read is a fault: it then counts as empty, and is
/// not written over. A kind with no asset cannot be started, and one that is not active cannot be finished; both are
/// logged and skipped.
class QuestManager : public Component {
public:
    using QuestDelegate = Event<const Quest&>;

    /// The completion events come with every update of a complete quest, redeemed or not.
    static inline PerApp<QuestDelegate> OnRepeatableQuestComplete;
    static inline PerApp<QuestDelegate> OnRepeatableQuestProgressed;
    static inline PerApp<QuestDelegate> OnMilestoneQuestComplete;
    static inline PerApp<QuestDelegate> OnMilestoneQuestProgressed;

    static int TotalQuestsFinished();
    ::TrackedQuestsData TrackedQuestsData() const;

    virtual void UpdateQuestProgress(const Quest& kind, int progressToAdd);
    void OverrideQuestProgress(const Quest& kind, int progressToSet);
    /// Raises the completion event of the first quest that is complete and not redeemed.
    void CheckActiveQuestsStatus() const;

    /// Replaces the repeatable quests.
    void StartCustomActiveQuests(const std::vector<Quest>& questsToStart);
    /// Keeps or starts the preserved kinds, and draws the rest. Only `questsToExclude` stays out of the draw.
    void GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve = {},
                                     const std::vector<Ref<QuestData>>& questsToExclude = {});
    /// Replaces the milestones, keeping those that are active already. They count from the start of the save.
    void GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack,
                                       const std::vector<int>& overrideGoals = {});
    void FinishRepeatableActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests);
    void FinishMilestoneActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests);
    void ClearMilestoneActiveQuest();

    std::optional<ActiveQuest> GetRepeatableActiveQuest(const Quest& kind) const;
    TrackedQuest GetTrackedQuest(const Quest& kind) const { return TrackedQuestsData().GetTrackedQuest(kind); }
    std::vector<ActiveQuest> GetAllRepeatableActiveQuests() const { return TrackedQuestsData().repeatableQuests; }
    std::vector<ActiveQuest> GetMilestoneActiveQuests() const { return TrackedQuestsData().milestoneQuests; }

    bool IsRepeatableActiveQuestCompleted(const Quest& kind) const;
    bool IsRepeatableActiveQuestRedeemable(const Quest& kind) const;
    bool IsMilestoneActiveQuestRedeemable(const Quest& kind) const;
    // These four are true for an empty list.
    bool AreAllRepeatableActiveQuestsCompleted() const;
    bool AreAllMilestoneActiveQuestsCompleted() const;
    bool AreAllRepeatableActiveQuestsRedeemed() const;
    bool AreAllMilestoneActiveQuestsRedeemed() const;
};
