#pragma once

#include <span>

#include "economy/progress/Quest.h"
#include "engine/assets/Asset.h"

enum class QuestReward { SoftCurrency, HardCurrency, Other };

/// What one kind of quest asks for and pays.
class QuestData : public Asset {
public:
    static void Describe(Schema<QuestData>& s);

    void OnLoaded() override;

    Quest questId;
    /// Data calls it "questType", as "type" names an asset's class.
    QuestType type;
    /// The asset's name unless data gives another.
    std::string title;
    /// A string key.
    std::string description;
    int goal = 0;
    QuestReward reward = QuestReward::SoftCurrency;
    int rewardAmount = 0;
    int experienceGained = 0;
};

/// The quest assets under "Data/Quests".
namespace QuestDatabase {

const std::vector<Ref<QuestData>>& AllQuests();
/// Both give the first match, or none.
Ref<QuestData> GetQuestById(const Quest& kind);
Ref<QuestData> GetQuestByName(std::string_view title);
/// Distinct repeatable quests in the order drawn; fewer than `amount` when there are no more.
std::vector<Ref<QuestData>> GetRandomRepeatableQuests(int amount, std::span<const Ref<QuestData>> questsToExclude = {});

}  // namespace QuestDatabase
