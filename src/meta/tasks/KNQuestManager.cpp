/*
 * Builds the player's task sets and counts progress towards them. OnStart runs Init, which waits
 * briefly, checks the saved reload date and, once that has passed, marks tasks as active and lets
 * InitQuests choose the kinds. Deeds come in through Report and served dishes through
 * RegisterRecipe; both end in UpdateQuestProgress, which records first and then tells the
 * listeners. The active flag and the reload date are saved variables that the checklist popup also
 * writes when a set is claimed.
 */
#include "meta/tasks/KNQuestManager.h"

#include "economy/progress/QuestProgress.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/base/Random.h"
#include "meta/tasks/QuestConditionManager.h"
#include "restaurant/KNGameManager.h"
#include "staff/repair/BrokenActivityController.h"
#include "tutorial/KNTutorialManager.h"

namespace {

/// The second restaurant's own variable: 1 once it is bought.
const PersistentVariable<int> kSecondRestaurant{"13264faf-b17f-485b-9ae7-60e7c38fff53"};

// Offered in this order, ahead of the drawn kinds. Each one needs its own branch in
// QuestConditionManager::AvailableTasks, whose fallback answers false.
const std::array<Quest, 4> kConditionQuests{Quest::RepairDecoration, Quest::IngredientUpgrade, Quest::RecipeUpgrade,
                                            Quest::PurchaseOutfit};

struct RecipeWord {
    // Held by reference, so an entry must name a Quest that lives as long as the table.
    const Quest& kind;
    std::string_view word;
};

const std::array<RecipeWord, 6> kRecipeWords{{{Quest::PrepareRecipeMaki, "maki"},
                                              {Quest::PrepareRecipeNigiri, "nigiri"},
                                              {Quest::PrepareRecipeSashimi, "sashimi"},
                                              {Quest::PrepareRecipeRamenNormal, "normal"},
                                              {Quest::PrepareRecipeRamenSpicy, "spicy"},
                                              {Quest::PrepareRecipeRamenSplit, "spli"}}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void KNQuestManager::Describe(Schema<KNQuestManager>& s) {
    s.Extends<QuestManager>();
    s.Field("questConditions", &KNQuestManager::questConditions).Required();
    s.Field("currentQuests", &KNQuestManager::currentQuests);
    s.Field("isThereTasksActive", &KNQuestManager::isThereTasksActive).Required();
    s.Field("nextQuestsReload", &KNQuestManager::nextQuestsReload).Required();
}

std::vector<Quest> KNQuestManager::DrawGenericQuests(int conditionQuests, bool secondRestaurant, Random& random) {
    std::vector<Quest> pool{Quest::PurchaseDecoration,  Quest::Promote,
                            Quest::TalkWithEmployee,    Quest::PrepareRecipeMaki,
                            Quest::PrepareRecipeNigiri, Quest::PrepareRecipeSashimi};
    if (secondRestaurant) {
        pool.insert(pool.end(),
                    {Quest::PrepareRecipeRamenNormal, Quest::PrepareRecipeRamenSpicy, Quest::PrepareRecipeRamenSplit});
    }
    std::vector<Quest> drawn;
    // With 2 condition quests the loop stops after 3 draws, with 4 after 1. Each pick leaves the
    // pool, so no kind is drawn twice, and the empty check keeps Index from being asked for a
    // place in an empty pool.
    while (static_cast<int>(drawn.size()) < kTasksPerSet - conditionQuests && !pool.empty()) {
        const auto pick = pool.begin() + static_cast<std::ptrdiff_t>(random.Index(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

std::vector<Quest> KNQuestManager::RecipeQuestsOf(std::string_view recipe) {
    const std::string name = Lower(recipe);
    std::vector<Quest> kinds;
    for (const RecipeWord& entry : kRecipeWords) {
        // The search goes on after a hit, so a name that holds two of the words yields both kinds,
        // and one that holds none yields an empty list.
        if (name.find(entry.word) != std::string::npos) kinds.push_back(entry.kind);
    }
    return kinds;
}

void KNQuestManager::Report(const Quest& kind) {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    if (quests && quests->CanCount(kind)) quests->UpdateQuestProgress(kind, 1);
}

bool KNQuestManager::CanCount(const Quest& kind) const {
    // The active flag matters after a claim: a redeemed task no longer reads as complete here, so
    // that test alone would let it count again.
    return KNTutorialManager::isTutorialFinished() && IsThereTasksActive() && !IsActiveQuestComplete(kind);
}

void KNQuestManager::OnCreate() {
    // Each broken piece counts itself in again as it loads.
    BrokenActivityController::SetBrokenDecorations(0);
    QuestProgress::OnDeed->Add(this, [](const Quest& kind) { Report(kind); });
    // A deed names its kind outright, while a served dish arrives as a name that still has to be
    // matched to kinds.
    QuestProgress::OnRecipeServed->Add(this, [this](const std::string& recipe) { RegisterRecipe(recipe); });
}

void KNQuestManager::OnStart() {
    if (KNTutorialManager::isTutorialFinished()) StartRoutine(Init());
}

Routine KNQuestManager::Init() {
    co_await RealSeconds{kInitDelaySeconds};
    if (Time::DeviceNow() <= NextQuestsReload()) co_return;
    SetIsThereTasksActive(true);
    InitQuests();
    SetNextQuestReload();
}

void KNQuestManager::InitQuests() {
    std::vector<Quest> kinds;
    for (const Quest& kind : kConditionQuests) {
        if (questConditions->AvailableTasks(kind)) kinds.push_back(kind);
    }
    const std::vector<Quest> generic = GetGenericQuests(static_cast<int>(kinds.size()));
    kinds.insert(kinds.end(), generic.begin(), generic.end());
    StartCustomActiveQuests(kinds);
    SetNextQuestReload();
}

std::vector<Quest> KNQuestManager::GetGenericQuests(int currenQuests) const {
    return DrawGenericQuests(currenQuests, kSecondRestaurant.Value() == 1, Chance());
}

void KNQuestManager::SetNextQuestReload() {
    // Computes the usual date for a freshly built set; SetNextQuestsReload, with its similar name,
    // stores whatever date it is given, which is how a claim sets a shorter wait.
    SetNextQuestsReload(Time::DeviceNow() + TimeSpan::FromMinutes(kReloadMinutes));
}

void KNQuestManager::UpdateQuestProgress(const Quest& questToUpdate, int progressToAdd) {
    if (!KNTutorialManager::isTutorialFinished()) return;
    QuestManager::UpdateQuestProgress(questToUpdate, progressToAdd);
    // Raised after the base class has recorded the progress, since the checklist rebuilds its rows
    // from the stored counts.
    questUpdatePopup->Raise();
}

void KNQuestManager::RegisterRecipe(std::string_view recipe) {
    if (!IsThereTasksActive() || !KNTutorialManager::isTutorialFinished()) return;
    for (const Quest& kind : RecipeQuestsOf(recipe)) {
        if (!IsActiveQuestComplete(kind)) UpdateQuestProgress(kind, 1);
    }
}
