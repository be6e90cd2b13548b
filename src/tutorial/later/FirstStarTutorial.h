#pragma once

#include "core/tutorial/StarLesson.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class MarrowFlowchart;
class TasterEmployeeController;

/// The taster's talk about what the new stars bring: at 1, 2 and 5 stars a bubble on the taster waits for a tap, and
/// her dialogue lights the badges of the HUD to look at and then closes the lesson. It keeps whether a lesson is
/// pending (`Trigger`) and done (`Finish`), so a pending one comes back at the next start. It waits for the first run
/// to be over and for decoration mode to be left.
class FirstStarTutorial : public Component, public StarLesson {
public:
    /// The ratings that have something to tell.
    static bool IsMilestone(int rating) { return rating == 1 || rating == 2 || rating == 5; }

    static void Describe(Schema<FirstStarTutorial>& s);

    bool Trigger() const { return trigger.Value(); }
    void SetTrigger(bool value) { trigger.SetValue(value); }
    bool Finish() const { return finish.Value(); }
    void SetFinish(bool value) { finish.SetValue(value); }
    /// 1 once the second restaurant is bought.
    int SecondRestaurant() const { return secondRestaurant.Value(); }
    bool IsPending() const override { return Trigger() && !Finish(); }

    void OnStart() override;

    void VerifyIfR2IsUnlocked();
    void SetTutorialAsActive(int rating) override;
    void InvokeFlowchart();
    void CallZozizisTutorial() override { InvokeFlowchart(); }
    /// Puts the bubble on the taster.
    void InitTutorialFlowchart();
    void StartFlowchart() override;
    /// Dialogue hooks: the badges for the rating, and the end of the lesson.
    void ShowMenuOption();
    void FinishTutorialFlowchart();

private:
    static constexpr double kResumeSeconds = 1;
    static constexpr double kShowSeconds = 2;
    static constexpr float kAlertsSeconds = 1;

    static int CurrentRating();
    /// Empty, with a fault logged, when the scene lacks her.
    static Ref<TasterEmployeeController> Taster();
    /// Caches the flowchart of the taster's activity.
    bool FindFlowchart();

    PersistentVariable<bool> trigger;
    PersistentVariable<bool> finish;
    PersistentVariable<int> secondRestaurant;
    Ref<MarrowFlowchart> flowchart;
};

/// Runs the taster's dialogue once, a moment after it starts.
class TasterTutorial : public Component {
public:
    static void Describe(Schema<TasterTutorial>& s);

    void OnStart() override { StartRoutine(RunDialogue()); }

private:
    Routine RunDialogue();

    float delay = 0;
};
