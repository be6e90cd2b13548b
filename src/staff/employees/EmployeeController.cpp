/*
 * Runs an employee's round of work and rest. `SetEffect` starts the work, and each use is counted
 * until the limit sends the employee out, either to a rest point or, with a story pending and the
 * staff table unlocked, to a seat there. A routine polls the end of the rest and brings the
 * employee back to work, while a finished story does so from the table. The friendship level
 * steers all this: at 0 the employee is not hired yet and does nothing until its introduction has
 * been played.
 */
#include "staff/employees/EmployeeController.h"

#include "core/hub/SceneManagers.h"
#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/progress/QuestProgress.h"
#include "economy/progress/TaskList.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/ordering/IdleManager.h"
#include "save/SaveManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/characters/EmployeeTimer.h"
#include "staff/employees/EmployeeEffects.h"
#include "staff/outfits/EmployeeSkinController.h"

namespace {

// A move takes 1.5 seconds in all: 1 second to leave, then, at the new place, 0.5 seconds to come
// in.
constexpr float kOutOfSightSeconds = 1;
constexpr float kComingInSeconds = 0.5f;
constexpr float kRestPollSeconds = 1;
constexpr std::string_view kStoryVariable = "hasStoryAvailable";
constexpr std::string_view kIdleAnimation = "Employee_Idle";
// Must stay in lower case, as it is compared with a key that has been lowered.
constexpr std::string_view kMainProductKey = "main";
constexpr int kOwned = 1;
// Below the wait point, where the newcomer stands clear of the line; further down the HUD would cover it.
constexpr float kArrivalBelowWaitPoint = -1;
// The animator's triggers. `CheckContent` expects all five, so a new one should be added there as
// well.
constexpr std::string_view kAction = "Action";
constexpr std::string_view kExit = "Exit";
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kSit = "Sit";

}  // namespace

// Caps a stored end at one full rest from now. With a rest of 300 seconds at 12:00:00, an end
// stored as 15:00:00 becomes 12:05:00, while 12:03:00 stays as it is. An end already past is
// returned unchanged.
DateTime RebasedCooldownEnd(DateTime storedEnd, DateTime now, float cooldownSeconds) {
    const DateTime longest = now + TimeSpan::FromSeconds(cooldownSeconds);
    return storedEnd > longest ? longest : storedEnd;
}

void EmployeeController::Describe(Schema<EmployeeController>& s) {
    s.Extends<SpecialCharacterController>();
    s.Field("employeeType", &EmployeeController::employeeType).Required();
    s.Field("currentTotalStories", &EmployeeController::currentTotalStories);
    s.Field("friendshipLevel", &EmployeeController::friendshipLevel).Required();
    s.Field("hasPendingStory", &EmployeeController::hasPendingStory).Required();
    s.Field("store", &EmployeeController::store);
    s.Field("cooldownTimer", &EmployeeController::cooldownTimer).Required();
    s.Field("employeeIdx", &EmployeeController::employeeIdx);
    s.Field("cooldownResetDate", &EmployeeController::cooldownResetDate).Required();
    s.Field("cooldownTime", &EmployeeController::cooldownTime);
    s.Action("SetAfterIntro", &EmployeeController::SetAfterIntro);
    s.Action("SetAfterStory", &EmployeeController::SetAfterStory);
    s.Action("SetAfterDialog", &EmployeeController::SetAfterDialog);
    s.Action("SetSkin", &EmployeeController::SetSkin);
}

void EmployeeController::OnCreate() {
    SpecialCharacterController::OnCreate();
    // Must be set before `Stories()` is used below, which returns null without it.
    unlocksManager = KNGameManager::Unlocks();
    skinController = GetComponent<EmployeeSkinController>();
    if (const Ref<IdleManager> idle = KNGameManager::IdleManager()) employeeEffects = idle->EmployeeEffects();
    if (!employeeEffects) Log::Fault("{}: the dining room has no employee tuning", Owner().Name());
    // The name of the enum value also serves as the key to the employee's items, its products in
    // the store and its analytics.
    employee = std::string(EnumName(employeeType));
    if (const Ref<StoryUnlocks> stories = Stories()) AddOnce(stories->TotalEmployees());
}

Ref<StoryUnlocks> EmployeeController::Stories() const {
    return unlocksManager ? unlocksManager->Stories() : nullptr;
}

// Keeps the lists free of duplicates, since they belong to `StoryUnlocks` and the employee may be
// in them already.
void EmployeeController::AddOnce(std::vector<Ref<EmployeeController>>& employees) {
    if (std::ranges::find(employees, Ref<EmployeeController>(this)) == employees.end()) employees.emplace_back(this);
}

// The order matters: `SetEffectOnStart` compares the rest's end, which must be rebased by then,
// and places the employee at positions that `SetEmployeeAtStart` looks up.
void EmployeeController::OnStart() {
    SpecialCharacterController::OnStart();
    RebaseCooldown();
    SetEmployeeAtStart();
    SetEffectOnStart();
}

// Shortens a rest that would outlast a full one, as happens when the time read now is earlier than
// the time at which the rest was set. A rest that is over, or within the limit, is not written
// again.
void EmployeeController::RebaseCooldown() {
    const DateTime now = NTimeManager::CurrentTime();
    if (CooldownResetDate() <= now) return;
    const double secondsLeft = (CooldownResetDate() - now).TotalSeconds();
    Log::Debug("{} - rest left: {:.0f} s", Owner().Name(), secondsLeft);
    if (RebasedCooldownEnd(CooldownResetDate(), now, cooldownTime) != CooldownResetDate()) SetCooldownResetTime();
}

void EmployeeController::SetEmployeeAtStart() {
    if (const Ref<CharacterAnimations> animations = Animations()) {
        animations->PlayAnimationAtRandomFrame(kIdleAnimation);
    }
    if (const Ref<RestaurantManager> restaurant = Restaurant()) {
        const auto& rests = restaurant->EmployeesRestPoints();
        const auto& seats = restaurant->EmployeesSitPoints();
        // The same index picks the rest point and the seat, so a restaurant needs both lists
        // filled up to it. Where one is missing, the position keeps its former value and the fault
        // is logged.
        if (employeeIdx >= 0 && employeeIdx < std::ssize(rests) && rests[employeeIdx]) {
            restPos = rests[employeeIdx]->Position();
        } else {
            Log::Fault("{}: the restaurant has no rest point {}", Owner().Name(), employeeIdx);
        }
        if (employeeIdx >= 0 && employeeIdx < std::ssize(seats) && seats[employeeIdx]) {
            sitPos = seats[employeeIdx]->Position();
        } else {
            Log::Fault("{}: the restaurant has no staff seat {}", Owner().Name(), employeeIdx);
        }
    }
    SetStoryVariable(HasPendingStory());
    // An employee not hired yet gets no working place; `SetAfterIntro` takes it later.
    if (FriendshipLevel() <= 0) return;
    TakeWorkingPlace();
}

// Lists the employee among the unlocked, adds its items and asks the restaurant for a working
// position. Needed once per start for a hired employee, and at the moment of hiring for a new one.
void EmployeeController::TakeWorkingPlace() {
    if (const Ref<StoryUnlocks> stories = Stories()) AddOnce(stories->UnlockedEmployees());
    const Ref<MiscUnlocks> misc = unlocksManager ? unlocksManager->Miscellaneous() : nullptr;
    if (misc) misc->AddEmployeeItemsToList(employee);
    if (const Ref<RestaurantManager> restaurant = Restaurant()) activePos = restaurant->SetEmployeeAtRndPos(&Owner());
}

// Resumes where the stored state left off: at the table with a story, at work, or at rest. The
// position is set directly, without the exit and entry that `MoveFromRoom` plays.
void EmployeeController::SetEffectOnStart() {
    if (FriendshipLevel() <= 0) return;
    if (HasPendingStory() && IsEmployeesTableUnlocked() && HasStoryAvailable()) {
        Owner().SetPosition(sitPos);
        SetAtTableBehaviour();
    } else if (CooldownHasPassed()) {
        SetEffect();
    } else {
        SetInteractionState(true);
        Owner().SetPosition(restPos);
        SetCooldownVisual();
        StartCooldownPoll();
    }
}

// An end equal to the current time counts as passed.
bool EmployeeController::CooldownHasPassed() const {
    return CooldownResetDate() <= NTimeManager::CurrentTime();
}

void EmployeeController::SetCooldownResetTime() {
    SetCooldownResetDate(NTimeManager::CurrentTime() + TimeSpan::FromSeconds(cooldownTime));
}

bool EmployeeController::IsEmployeesTableUnlocked() const {
    const Ref<StoryUnlocks> stories = Stories();
    return stories && stories->IsEmployeesTableUnlocked();
}

// Without tuning it returns before anything changes, so the employee is not marked as working.
void EmployeeController::SetEffect() {
    if (!employeeEffects) return Log::Fault("{}: no tuning, so no work", Owner().Name());
    Alert()->SetActive(false);
    cooldownTimer->Owner().SetActive(false);
    effectIsActive = true;
    SetInteractionState(false);
    // Stops an earlier run, so that two work routines do not count uses at the same time.
    effectRoutine.Stop();
    effectRoutine = StartRoutine(SetCustomEmployeeEffect());
}

// Does no work here and ends at once, so it never reaches `SetAfterSingleEffectUse`.
Routine EmployeeController::SetCustomEmployeeEffect() {
    co_return;
}

// Counts before comparing: with a limit of 3, the third use sends the employee out.
void EmployeeController::SetAfterSingleEffectUse() {
    SetTrigger(kAction);
    if (++effectCurrentUses >= effectMaxUses) SendEmployeeToSideRoom();
}

void EmployeeController::SendEmployeeToSideRoom() {
    effectIsActive = false;
    SetInteractionState(true);
    effectCurrentUses = 0;
    // The rest starts on leaving and not on arrival, so the 1.5 seconds of the move are part of
    // it. It also runs while the employee sits at the table, and `SetAfterStory` looks at what is
    // left.
    SetCooldownResetTime();
    if (HasPendingStory() && IsEmployeesTableUnlocked()) {
        MoveEmployeeFromRoom(sitPos, {this, &EmployeeController::SetAtTableBehaviour});
    } else {
        MoveEmployeeFromRoom(restPos, {this, &EmployeeController::ArriveAtRest});
    }
}

void EmployeeController::ArriveAtRest() {
    SetCooldownVisual();
    StartCooldownPoll();
}

void EmployeeController::MoveEmployeeFromRoom(Vec2 target, Callback<> onArrival) {
    StartRoutine(MoveFromRoom(target, std::move(onArrival)));
}

// The position jumps to the target after the exit has had its second to play, so the change of
// place is not seen. `onArrival` may be empty and runs last, once the employee has come in.
Routine EmployeeController::MoveFromRoom(Vec2 target, Callback<> onArrival) {
    SetTrigger(kExit);
    co_await Seconds{kOutOfSightSeconds};
    SetTrigger(kEnter);
    Owner().SetPosition(target);
    co_await Seconds{kComingInSeconds};
    SetTrigger(kIdle);
    if (onArrival) onArrival();
}

// The bubble is shared with the story's dots, so these are hidden to make room for the timer.
void EmployeeController::SetCooldownVisual() {
    Log::Debug("{} - cooldown visual", Owner().Name());
    Alert()->SetActive(true);
    cooldownTimer->Owner().SetActive(true);
    AlertDots()->SetActive(false);
    cooldownTimer->SetTimer(CooldownResetDate());
}

// Restarts the poll, so that a second arrival does not leave two routines that would each bring
// the employee back.
void EmployeeController::StartCooldownPoll() {
    cooldownPoll.Stop();
    cooldownPoll = StartRoutine(SetCooldownTimer());
}

// Looks once a second, so the return can come up to about a second after the end. If the rest is
// already over, it goes on at once.
Routine EmployeeController::SetCooldownTimer() {
    while (!CooldownHasPassed()) co_await Seconds{kRestPollSeconds};
    isInCooldown = false;
    MoveEmployeeFromRoom(activePos);
    // The work starts while the walk back still plays.
    SetEffect();
    cooldownTimer->SetTimerToRestart();
}

// Starts no poll, unlike `ArriveAtRest`: the end of the rest does not move the employee from the
// table, and it is `SetAfterStory` that sends it on.
void EmployeeController::SetAtTableBehaviour() {
    Log::Debug("{} - Pending story", Owner().Name());
    SetStoryVariable(HasPendingStory());
    SetInteractionState(true);
    SetTrigger(kSit);
    Alert()->SetActive(true);
    AlertDots()->SetActive(true);
}

// For a hired employee the story is only noted, and the employee takes it to the table when it
// next leaves its work. At level 0 the story is the introduction, which starts now.
void EmployeeController::SetCharacterStory() {
    Log::Debug("{} - story given, friendship {}", Owner().Name(), FriendshipLevel());
    if (FriendshipLevel() != 0) {
        SetHasPendingStory(true);
        return;
    }
    SetStoryVariable(true);
    SetInteractionState(false);
    SetIntro("Employee_Walk", kIdleAnimation, kArrivalBelowWaitPoint);
}

// Ends the hiring: the level goes from 0 to 1, so later starts find the employee hired and take
// its working place themselves.
void EmployeeController::SetAfterIntro() {
    UnlockOnInventory();
    TakeWorkingPlace();
    SetFriendshipLevel(FriendshipLevel() + 1);
    SetStoryVariable(HasPendingStory());
    SetEffect();
}

// Marks as owned each product whose name contains the employee's name and whose description key is
// "main" in any case, such as "Main". The name may stand anywhere in the product's, so one that is
// part of another employee's name would match that one's products too.
void EmployeeController::UnlockOnInventory() const {
    if (!store) return Log::Error("{}: no store lists the employee, so it is not marked as owned", Owner().Name());
    for (const ProductObject* product : store->GetAllProducts()) {
        const InventoryItemBase* item = product->GetInventoryItem();
        if (!item || product->name().find(employee) == std::string::npos) continue;
        if (Strings::ToLower(product->descriptionKey) != kMainProductKey) continue;
        SaveManager::SetPersistentVariable(EnumName(product->inventory), item->VariableCompositeName(), kOwned);
    }
}

// The pending mark is cleared before the employee moves, so its next leave leads to the rest point
// unless a new story has come by then.
void EmployeeController::SetAfterStory() {
    SetFriendshipLevel(FriendshipLevel() + 1);
    SetHasPendingStory(false);
    SetStoryVariable(false);
    // The rest may have run out at the table. If so, work starts at once; otherwise the employee
    // waits for what is left of it.
    if (CooldownHasPassed()) {
        MoveEmployeeFromRoom(activePos);
        SetEffect();
    } else {
        MoveEmployeeFromRoom(restPos, {this, [this] {
                                           SetInteractionState(true);
                                           ArriveAtRest();
                                       }});
    }
}

// Both kinds of dialog end here, and the level tells them apart. `SetAfterIntro` raises it above
// 0, so later ones go to `SetAfterStory`.
void EmployeeController::SetAfterDialog() {
    if (FriendshipLevel() <= 0) {
        SetAfterIntro();
    } else {
        SetAfterStory();
    }
}

void EmployeeController::SetSkin(int skinToSet) {
    if (!skinController) return Log::Fault("{} has no outfits to change into", Owner().Name());
    skinController->WearOutfit(skinToSet);
}

// Ignores taps once the level has reached the number of stories, and while a flowchart of the
// restaurant runs. Other taps report the quest, then count as a chat with a hired employee who has
// no story, or as the start of a story.
void EmployeeController::OnPointerClick(const PointerEvent& event) {
    if (FriendshipLevel() >= currentTotalStories) return;
    if (const Ref<RestaurantManager> restaurant = Restaurant();
        restaurant && restaurant->IsAnyRestaurantFlowchartActive()) {
        return;
    }
    SpecialCharacterController::OnPointerClick(event);
    CheckQuest();
    if (!HasPendingStory() && FriendshipLevel() != 0) {
        Alert()->SetActive(true);
        SetInteractionState(true);
        KNAnalytics::Send("Employee_Interaction", {{"Employee_Name", employee}});
        return;
    }
    Alert()->SetActive(false);
    AlertDots()->SetActive(false);
    SetInteractionState(false);
    const Ref<KNGameManager> game = KNGameManager::Instance();
    // The level sent is the one before this story, as it rises only when the dialog ends.
    KNAnalytics::Send("Employee_Story", {{"Employee_Name", employee},
                                         {"Employee_Level", FriendshipLevel()},
                                         {"Day_Unlocked", game ? game->DaysPlayed() : 0},
                                         {"Waves_Passed", game ? game->StoryWavesPassed() : 0}});
}

// The conditions are only logged; the report is made whatever they are.
void EmployeeController::CheckQuest() const {
    const Ref<TaskList> tasks = SceneManagers::Get<TaskList>();
    Log::Debug("{} - CheckQuest, tutorial finished: {}, tasks active: {}, talk done: {}", Owner().Name(),
               FirstRun::IsFinished(), tasks && tasks->IsThereTasksActive(),
               tasks && tasks->IsActiveQuestComplete(Quest::TalkWithEmployee));
    QuestProgress::Report(Quest::TalkWithEmployee);
}

void EmployeeController::SetStoryVariable(bool value) const {
    if (const Ref<MarrowFlowchart> chart = Flowchart()) {
        chart->SetBooleanVariable(kStoryVariable, value);
    }
}

// An employee without an animator skips the trigger, and the waits in `MoveFromRoom` still run.
void EmployeeController::SetTrigger(std::string_view trigger) const {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(trigger);
}

void EmployeeController::CheckContent(ContentCheck& check) {
    SpecialCharacterController::CheckContent(check);
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kAction, kExit, kEnter, kIdle, kSit});
}
