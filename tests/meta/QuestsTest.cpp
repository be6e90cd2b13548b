/*
 * Drives a quest manager through progress, completion, redeeming and random draws, and checks what
 * it saves and announces. The fixture adds a scene holding just that manager and launches it.
 * Progress is counted per kind of quest; a repeatable quest subtracts the count at its start,
 * while a milestone uses the whole count. Tests therefore often add progress before starting a
 * quest, to tell the two apart.
 */
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestManager.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class QuestsPlay : public PlayTest {
protected:
    void SetUp() override {
        AddAsset("scenes/Quests.json", R"({"children": [{"name": "Quests", "components": {"QuestManager": {}}}]})");
        Launch("Quests");
    }

    // Looked up on each call, so no reference is carried across a relaunch.
    static QuestManager& Quests() { return *FindObjectOfType<QuestManager>(); }
    static int GoalOf(const Quest& kind) { return QuestDatabase::GetQuestById(kind)->goal; }

    void Listen() {
        // Lower case marks progress and upper case completion, so one string checks both the
        // events and their order.
        QuestManager::OnRepeatableQuestProgressed->Add([this](const Quest&) { heard += 'r'; });
        QuestManager::OnRepeatableQuestComplete->Add([this](const Quest&) { heard += 'R'; });
        QuestManager::OnMilestoneQuestProgressed->Add([this](const Quest&) { heard += 'm'; });
        QuestManager::OnMilestoneQuestComplete->Add([this](const Quest&) { heard += 'M'; });
    }

    std::string heard;
};

TEST_F(QuestsPlay, CountsFromItsStartAndKeepsCountAcrossARelaunch) {
    Quests().UpdateQuestProgress(Quest::Promote, 40);
    Quests().StartCustomActiveQuests({Quest::Promote});
    Quests().UpdateQuestProgress(Quest::Promote, GoalOf(Quest::Promote) - 1);
    EXPECT_FALSE(Quests().AreAllRepeatableActiveQuestsCompleted());
    // The 40 counted before the start is stored as the baseline, so one short of the goal is still
    // incomplete.
    EXPECT_THAT(game.Var("Quests:TrackedQuests"),
                testing::StartsWith(R"({"repeatableQuests":[{"questId":{"id":2},"progressOnStart":40,"isRedeemed")"));

    game.Relaunch();
    Quests().UpdateQuestProgress(Quest::Promote, 1);
    EXPECT_TRUE(Quests().IsRepeatableActiveQuestRedeemable(Quest::Promote));
    Quests().FinishRepeatableActiveQuest(Quest::Promote, false);
    EXPECT_FALSE(Quests().IsRepeatableActiveQuestRedeemable(Quest::Promote));
    EXPECT_TRUE(Quests().AreAllRepeatableActiveQuestsRedeemed());
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
}

TEST_F(QuestsPlay, MilestonesCountFromTheSavesStartAndYieldToRepeatables) {
    Quests().UpdateQuestProgress(Quest::Promote, 2);
    Quests().GenerateActiveMilestoneQuests({Quest::Promote}, {3});
    // A second milestone for the same kind is ignored: the goal stays 3, as the next update shows.
    Quests().GenerateActiveMilestoneQuests({Quest::Promote}, {99});
    Quests().StartCustomActiveQuests({Quest::Promote});
    Listen();
    Quests().UpdateQuestProgress(Quest::Promote, 1);
    // The milestone is complete at 2 + 1 = 3, while the repeatable quest, started at 2, has
    // counted just 1.
    EXPECT_EQ(std::exchange(heard, ""), "rmM");
    Quests().UpdateQuestProgress(Quest::Promote, GoalOf(Quest::Promote));
    // The repeatable quest's completion holds back the milestone's, which is heard after the
    // finish and status check below.
    EXPECT_EQ(std::exchange(heard, ""), "rmR");
    Quests().FinishRepeatableActiveQuest(Quest::Promote, true);
    Quests().CheckActiveQuestsStatus();
    Quests().OverrideQuestProgress(Quest::Promote, 0);
    EXPECT_EQ(heard, "Mr");
    EXPECT_FALSE(Quests().IsMilestoneActiveQuestRedeemable(Quest::Promote));
}

TEST_F(QuestsPlay, ADrawKeepsWhatIsPreservedAndNeverRepeatsAKind) {
    Quests().StartCustomActiveQuests({Quest::Promote});
    Quests().UpdateQuestProgress(Quest::Promote, 2);
    // Asking for 99 gives each kind once, with no repeats to fill the number.
    Quests().GenerateNewRepeatableQuests(99, {Quest::Promote}, {QuestDatabase::GetQuestByName("Promote")});
    std::vector<Quest> kinds;
    for (const ActiveQuest& quest : Quests().GetAllRepeatableActiveQuests()) kinds.push_back(quest.questId);
    EXPECT_THAT(kinds, testing::UnorderedElementsAreArray(Enumeration::GetMerbersOf<Quest>()));
    // A restarted quest would have taken the current count, 2, as its baseline; 0 shows that it
    // was kept.
    EXPECT_EQ(Quests().GetRepeatableActiveQuest(Quest::Promote)->progressOnStart, 0);
    EXPECT_THAT(QuestDatabase::GetRandomRepeatableQuests(-1), SizeIs(0));
}

TEST_F(QuestsPlay, SkipsWhatItCannotDoAndLosesNothing) {
    Quests().FinishMilestoneActiveQuest(Quest::Promote, true);
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 0);

    Quests().StartCustomActiveQuests({FromJson<Quest>(Json::Parse(R"({"id": 77})")), Quest::Promote});
    // The unknown id is dropped with one fault, and the valid quest after it still starts.
    EXPECT_THAT(Quests().GetAllRepeatableActiveQuests(),
                ElementsAre(testing::Field(&ActiveQuest::questId, Quest::Promote)));
    EXPECT_THAT(game.TakeFaults(), SizeIs(1));

    game.SetVar("Quests:TrackedQuests", R"({"allQuests":7})");
    Quests().UpdateQuestProgress(Quest::Promote, 1);
    // A record of the wrong shape is left as it was, even though progress was reported.
    EXPECT_EQ(game.Var("Quests:TrackedQuests"), R"({"allQuests":7})");
    EXPECT_THAT(game.TakeFaults(), SizeIs(1));
}

}  // namespace
