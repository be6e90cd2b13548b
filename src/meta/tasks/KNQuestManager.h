#pragma once

#include "economy/progress/TaskList.h"
#include "engine/base/DateTime.h"
#include "meta/quests/QuestManager.h"
#include "save/PersistentVariable.h"

class QuestConditionManager;
class Random;

/// The game's tasks: a set of five different kinds at a time, the kinds that the player can act on now first. The
/// features report their deeds through `QuestProgress`, which it hears; the checklist shows the set and pays for it.
/// Reach it as `KNGameManager::Quest()`.
///
/// Nothing is counted before the first-run tutorial ends, nor while no set runs. A set is due an hour after the last
/// one was built, or half an hour after it was claimed, by the device's clock.
class KNQuestManager : public QuestManager, public TaskList {
public:
    using QuestUpdatePopup = Event<>;

    static constexpr int kTasksPerSet = 5;
    static constexpr int kReloadMinutes = 60;
    static constexpr int kReloadAfterClaimMinutes = 30;
    static constexpr float kInitDelaySeconds = 0.1f;

    static void Describe(Schema<KNQuestManager>& s);

    /// Raised after every recorded progress.
    static inline PerApp<QuestUpdatePopup> questUpdatePopup;

    /// The kinds that fill a set up to five, in the order drawn. Ramen kinds only with the second restaurant.
    static std::vector<Quest> DrawGenericQuests(int conditionQuests, bool secondRestaurant, Random& random);
    /// The recipe kinds that a dish of that name counts for, by its lower-case name.
    static std::vector<Quest> RecipeQuestsOf(std::string_view recipe);
    /// Adds one to the kind, when the tutorial is over, a set runs and its task of that kind is not yet complete. Does
    /// nothing in a scene without a task manager.
    static void Report(const Quest& kind);

    void OnCreate() override;
    void OnStart() override;

    /// Builds a set when one is due. Started on whichever component should own the wait.
    Routine Init();
    void InitQuests();
    std::vector<Quest> GetGenericQuests(int currenQuests) const;
    void SetNextQuestReload();
    void UpdateQuestProgress(const Quest& questToUpdate, int progressToAdd) override;
    void RegisterRecipe(std::string_view recipe);
    /// Complete and not yet redeemed.
    bool IsActiveQuestComplete(const Quest& questId) const override {
        return IsRepeatableActiveQuestRedeemable(questId);
    }

    Ref<QuestConditionManager> Conditions() const { return questConditions; }
    bool IsThereTasksActive() const override { return isThereTasksActive.Value(); }
    void SetIsThereTasksActive(bool active) const { isThereTasksActive.SetValue(active); }
    DateTime NextQuestsReload() const { return nextQuestsReload.Value(); }
    void SetNextQuestsReload(DateTime date) const { nextQuestsReload.SetValue(date); }

    /// Kinds that the scene declares current; the HUD's badges read them.
    std::vector<ActiveQuest> currentQuests;

private:
    bool CanCount(const Quest& kind) const;

    Ref<QuestConditionManager> questConditions;
    PersistentVariable<bool> isThereTasksActive;
    PersistentVariable<DateTime> nextQuestsReload;
};
