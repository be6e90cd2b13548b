#pragma once

#include "engine/scene/Component.h"
#include "meta/quests/TrackedQuestsData.h"

class Animator;
class Button;
class QuestContainer;
class Text;

/// The checklist on the HUD: a row for each task of the current set, the number done, and, once all are done, a claim
/// that pays for the whole set. After the claim it counts down to the next set on the device's clock.
///
/// Claims go round a cycle of four rewards: coins, an outfit, coins, a piece of furniture. Only coin steps pay the sum
/// of the tasks' amounts; an item that cannot be given turns into coins.
class QuestsPopup : public Component {
public:
    static constexpr float kInitDelaySeconds = 1;
    static constexpr int kCoinsPerParticle = 20;
    static constexpr int kMaxCoinsInsteadOfItem = 50;

    static void Describe(Schema<QuestsPopup>& s);
    void CheckContent(ContentCheck& check) override;

    /// "hh:mm:ss", each part with two digits.
    static std::string CountdownText(TimeSpan remaining);

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;

    void StartPopup();
    void Setup();
    void UpdateProgress();
    void OnClickClaim();
    void GiveReward(int reward);
    Routine Countdown();
    void RestartPopup();
    void StopCountdown();

    bool Opened() const { return opened; }
    void SetOpened(bool value) { opened = value; }
    const std::vector<Ref<QuestContainer>>& Rows() const { return questContainers; }

private:
    Routine Init();
    void StartCountdown();
    /// The HUD's toggle, or the claim, as the button's only action.
    void SetChecklistAction(bool claims);

    Ref<QuestContainer> questTemplate;
    Ref<GameObject> questsParent;
    Ref<Text> displayCounter;
    Ref<Text> title;
    Ref<GameObject> popup;
    Ref<Button> claim;
    Ref<Button> checklistBtn;
    Ref<Text> moreTasksTimer;
    bool descriptionSetted = false;
    bool opened = false;
    Ref<Animator> animator;
    std::vector<ActiveQuest> activeQuests;
    std::vector<Ref<QuestContainer>> questContainers;
    RoutineHandle countdown;
};
