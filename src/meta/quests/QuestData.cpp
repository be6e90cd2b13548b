/*
 * Describes quest assets to the loader and offers lookups and random draws over them. The lookups
 * and the draw go through `AllQuests`, which loads the assets on first use and then shares one
 * list. The draw works on a copy, so the shared list stays whole.
 */
#include "meta/quests/QuestData.h"

#include "engine/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/AppState.h"

void QuestData::Describe(Schema<QuestData>& s) {
    s.Field("questId", &QuestData::questId).Required();
    s.Field("questType", &QuestData::type);
    s.Field("title", &QuestData::title);
    s.Field("description", &QuestData::description).Names("string");
    s.Field("goal", &QuestData::goal);
    s.Field("reward", &QuestData::reward);
    s.Field("rewardAmount", &QuestData::rewardAmount);
    s.Field("experienceGained", &QuestData::experienceGained);
}

void QuestData::OnLoaded() {
    // Gives untitled quests a name that `GetQuestByName` can match.
    if (title.empty()) title = AssetName();
}

namespace QuestDatabase {
namespace {

PerApp<std::vector<Ref<QuestData>>> allQuests;

// Takes a pointer to the member to compare, so one search serves both id and title. It is linear,
// and the first of several matches wins.
template <class Value, class Member>
Ref<QuestData> FirstWith(const Value& value, Member QuestData::*member) {
    for (const Ref<QuestData>& quest : AllQuests()) {
        if (quest.Get()->*member == value) return quest;
    }
    return nullptr;
}

}  // namespace

const std::vector<Ref<QuestData>>& AllQuests() {
    // An empty list counts as not loaded, so without quest assets each call loads again.
    if (allQuests->empty()) *allQuests = Assets().LoadAll<QuestData>("Data/Quests");
    return *allQuests;
}

Ref<QuestData> GetQuestById(const Quest& kind) {
    return FirstWith(kind, &QuestData::questId);
}

Ref<QuestData> GetQuestByName(std::string_view title) {
    return FirstWith(title, &QuestData::title);
}

std::vector<Ref<QuestData>> GetRandomRepeatableQuests(int amount, std::span<const Ref<QuestData>> questsToExclude) {
    std::vector<Ref<QuestData>> candidates = AllQuests();
    std::erase_if(candidates, [&](const Ref<QuestData>& quest) {
        return quest->type != QuestType::Repeatable ||
               std::find(questsToExclude.begin(), questsToExclude.end(), quest) != questsToExclude.end();
    });
    if (amount > std::ssize(candidates)) Log::Warning("{} quests wanted, of only {}", amount, candidates.size());

    std::vector<Ref<QuestData>> drawn;
    // Removing each pick keeps the draw distinct. Wanting 3 of 2 candidates gives 2, and an amount
    // of 0 or less gives none.
    while (std::ssize(drawn) < amount && !candidates.empty()) {
        const auto pick = candidates.begin() + static_cast<std::ptrdiff_t>(Chance().Index(candidates.size()));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

}  // namespace QuestDatabase
