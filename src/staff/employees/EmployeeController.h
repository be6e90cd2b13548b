#pragma once

#include "economy/records/SkinData.h"
#include "engine/base/DateTime.h"
#include "save/PersistentVariable.h"
#include "staff/characters/SpecialCharacterController.h"

class EmployeeEffects;
class EmployeeSkinController;
class EmployeeTimer;
class NStoreObject;
class StoryUnlocks;
class UnlocksManager;

/// An employee: once befriended, it works a few times at a spot of the dining room, rests in the staff room, and
/// comes back by itself. Its friendship grows with each dialogue, the introduction included; a pending story has it
/// wait at the staff table for a tap. The five roles derive from it and supply the task as a routine.
///
/// Only the friendship, the pending story and the end of the rest are saved; the uses, flags and places are rebuilt
/// at each start, so a rest goes on across a relaunch. An employee never throws: a tap in a state that takes none is
/// ignored, and missing places or services are logged and skipped.
class EmployeeController : public SpecialCharacterController {
public:
    using EmployeesType = SkinJsonClass::EmployeesType;

    static void Describe(Schema<EmployeeController>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    /// Takes its places, catches a rest up with the clock, and starts working, resting or waiting at the table.
    void OnStart() override;
    /// Starts the introduction or a story, or a chat while it rests.
    void OnPointerClick(const PointerEvent& event) override;

    EmployeesType EmployeeType() const { return employeeType; }
    const std::string& Employee() const { return employee; }
    int FriendshipLevel() const { return friendshipLevel.Value(); }
    void SetFriendshipLevel(int level) { friendshipLevel.SetValue(level); }
    bool HasPendingStory() const { return hasPendingStory.Value(); }
    void SetHasPendingStory(bool pending) { hasPendingStory.SetValue(pending); }
    DateTime CooldownResetDate() const { return cooldownResetDate.Value(); }
    void SetCooldownResetDate(DateTime date) { cooldownResetDate.SetValue(date); }

    bool HasStoryAvailable() const { return FriendshipLevel() < currentTotalStories; }
    /// Gives the next story: the introduction walks it in from the street; a later one waits for its next rest.
    void SetCharacterStory();
    /// The introduction's dialogue has ended: it joins the staff and starts working.
    void SetAfterIntro();
    /// A story's dialogue has ended: back to work, or to the rest that is still due.
    void SetAfterStory();
    /// The end of the introduction or of a story, by the friendship told so far.
    void SetAfterDialog();
    /// Puts on the outfit of that inventory id, and keeps it.
    void SetSkin(int skinToSet);

    /// Starts a fresh task routine.
    void SetEffect();
    /// One task done; the last one of a shift sends it to rest.
    void SetAfterSingleEffectUse();
    virtual void SendEmployeeToSideRoom();
    void SetCooldownResetTime();
    bool CooldownHasPassed() const;

    bool EffectIsActive() const { return effectIsActive; }
    int EffectCurrentUses() const { return effectCurrentUses; }
    Vec2 ActivePos() const { return activePos; }
    Vec2 RestPos() const { return restPos; }
    Vec2 SitPos() const { return sitPos; }

protected:
    /// The role's task, repeated while `effectIsActive`. The base has none.
    virtual Routine SetCustomEmployeeEffect();

    Ref<EmployeeEffects> Effects() const { return employeeEffects; }
    Ref<EmployeeTimer> Timer() const { return cooldownTimer; }
    void SetCooldownTime(float seconds) { cooldownTime = seconds; }
    void SetEffectMaxUses(int uses) { effectMaxUses = uses; }
    void ClearEffect() { effectIsActive = false; }
    void ResetUses() { effectCurrentUses = 0; }
    bool IsInCooldown() const { return isInCooldown; }
    void SetInCooldown(bool value) { isInCooldown = value; }
    bool IsEmployeesTableUnlocked() const;

    /// Walks out of sight and in again at `target`, then calls `onArrival`.
    void MoveEmployeeFromRoom(Vec2 target, Callback<> onArrival = {});
    void SetAtTableBehaviour();
    /// Shows the dial over its head, towards the end of the rest.
    void SetCooldownVisual();
    /// Polls the end of the rest, once a second.
    void StartCooldownPoll();
    void ArriveAtRest();
    void SetTrigger(std::string_view trigger) const;

private:
    void SetEmployeeAtStart();
    void SetEffectOnStart();
    void RebaseCooldown();
    /// Joins the story service's list of the staff, and of those who have joined.
    void TakeWorkingPlace();
    Ref<StoryUnlocks> Stories() const;
    void AddOnce(std::vector<Ref<EmployeeController>>& employees);
    /// A talk counts for the task of talking with the staff.
    void CheckQuest() const;
    void UnlockOnInventory() const;
    void SetStoryVariable(bool value) const;
    Routine MoveFromRoom(Vec2 target, Callback<> onArrival);
    Routine SetCooldownTimer();

    EmployeesType employeeType = EmployeesType::None;
    int currentTotalStories = 0;
    PersistentVariable<int> friendshipLevel;
    PersistentVariable<bool> hasPendingStory;
    Ref<NStoreObject> store;
    std::string employee;
    Ref<EmployeeTimer> cooldownTimer;
    int employeeIdx = 0;
    PersistentVariable<DateTime> cooldownResetDate;
    int effectCurrentUses = 0;
    int effectMaxUses = 6;
    float cooldownTime = 120;
    bool effectIsActive = false;
    bool isInCooldown = false;
    Vec2 activePos{0, 0};
    Vec2 restPos{0, 0};
    Vec2 sitPos{0, 0};
    Ref<UnlocksManager> unlocksManager;
    Ref<EmployeeSkinController> skinController;
    Ref<EmployeeEffects> employeeEffects;
    RoutineHandle effectRoutine;
    RoutineHandle cooldownPoll;
};

/// When a rest that was stored should end, seen from `now`: one that would end more than a whole cooldown ahead (a
/// clock moved back, a shorter cooldown) is cut to one cooldown from now.
DateTime RebasedCooldownEnd(DateTime storedEnd, DateTime now, float cooldownSeconds);
