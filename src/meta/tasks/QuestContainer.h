#pragma once

#include "engine/scene/Component.h"
#include "meta/quests/TrackedQuestsData.h"

class Button;
class ChefController;
class Image;
class QuestData;
class QuestsPopup;
class Text;

/// One row of the checklist: a task's text, its progress and its tick. A tap on it leads to where the task is done,
/// and closes the checklist.
class QuestContainer : public Component {
public:
    static void Describe(Schema<QuestContainer>& s);

    /// "done/goal", with the progress held to the goal.
    static std::string CounterText(int done, int goal);

    void Setup(const ActiveQuest& activeQuest, Ref<QuestsPopup> owner, int containerIndex);
    void SetEvents();
    /// Complete, whether redeemed or not.
    bool IsQuestCompleted() const;
    void OpenMap();
    void OpenKitchen();

    const ::ActiveQuest& ActiveQuest() const { return activeQuest; }
    void MarkRedeemed() { activeQuest.isRedeemed = true; }
    int Reward() const { return reward; }
    const std::string& Description() const { return description; }

private:
    Ref<Text> questDescription;
    Ref<Text> questCounter;
    Ref<GameObject> completeCheck;
    Ref<Image> taskFill;
    Ref<Button> btn;

    ::ActiveQuest activeQuest;
    Ref<QuestsPopup> owner;
    Ref<ChefController> chef;
    int reward = 0;
    std::string description;
    Ref<QuestData> questData;
};
