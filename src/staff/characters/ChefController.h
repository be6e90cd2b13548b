#pragma once

#include "staff/characters/KNNInteractionController.h"

class EmployeeTimer;

/// The chef, who is the door to the kitchen. After each visit he rests, a little longer every time.
class ChefController : public KNNInteractionController {
public:
    static void Describe(Schema<ChefController>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool CanCook() const { return canCook; }
    int CurrentCooldownPos() const { return currentCooldownPos.Value(); }
    DateTime CooldownResetDate() const { return cooldownResetDate.Value(); }
    /// Also tells the dining room, whose hint and waitress go by it.
    bool CooldownHasPassed() const;

    /// Starts a rest.
    void SetChefCooldown();
    /// Ends the rest within a second.
    void ResetChefTimer() { cooldownResetDate.SetValue(DateTime()); }
    void SetKitchenReadyVisual();
    void DisableInteraction();

private:
    void ListenToTheGame();
    void SetCooldownResetTime();
    void SetCooldownVisual();
    void Animate(std::string_view trigger) const;
    Routine AwaitEndOfRest();

    Ref<GameObject> alert;
    /// The ready-to-cook sign, inside the alert.
    Ref<GameObject> bubble;
    Ref<EmployeeTimer> timer;
    /// Seconds of each rest in turn; the last one repeats.
    std::vector<int> cooldownTimes;
    /// The toast for a tap while he rests.
    std::string key;
    PersistentVariable<int> currentCooldownPos;
    PersistentVariable<DateTime> cooldownResetDate;
    bool canCook = true;
    RoutineHandle restPoll;
};
