/*
 * Decides when an employee's story becomes available. A first story takes a short real-time wait
 * and then depends on a flag that the ad events switch off and a departing ad customer switches
 * on. Later ones are drawn at random from the employees who have joined, provided that the staff
 * table counts as repaired. Both routes end in `SetCharacterStory` on an entry of the two employee
 * lists, which are filled through the accessors and may hold null entries.
 */
#include "economy/unlocks/StoryUnlocks.h"

#include "economy/records/SavedRecords.h"
#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/object/Codec.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/visitors/AdCustomerController.h"
#include "staff/employees/EmployeeController.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr double kCheckAfterRealSeconds = 0.1;
constexpr float kNoteSeconds = 5;
const ContentName kNewEmployeeKey{"string", "Notification_NewEmployee"};

// Null when there is no manager or it has no queue, so each caller tests the result before using
// it.
Ref<CharactersToUnlock> Queue() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    return unlocks ? unlocks->charactersToUnlock() : nullptr;
}

}  // namespace

void StoryUnlocks::Describe(Schema<StoryUnlocks>& s) {
    s.Field("brokenEmployeesTablesVar", &StoryUnlocks::brokenEmployeesTablesVar);
    s.Action("UnlockRandomCharacterStory", &StoryUnlocks::UnlockRandomCharacterStory);
}

void StoryUnlocks::OnCreate() {
    // The ad service is optional here: without it nothing in this component clears the flag by
    // itself, and first stories stay allowed.
    if (const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks(); unlocks && unlocks->Ads()) {
        ListenWhileShown(unlocks->Ads()->OnCanAppear, &StoryUnlocks::DisableStory);
    }
    ListenWhileShown(*AdCustomerController::OnLeave, &StoryUnlocks::EnableStory);
}

bool StoryUnlocks::IsNewEmployeeInScene() const {
    const Ref<CharactersToUnlock> queue = Queue();
    return queue && queue->IsNewEmployeeInScene();
}

// Returns before anything is decided. The story, if one is set, comes from the routine after its
// wait.
void StoryUnlocks::SetFirstCharacterStory(EmployeesType employeeType) {
    Log::Info("{} - SetFirstCharacterStory", Owner().Name());
    StartRoutine(CheckEmployees(employeeType));
}

Routine StoryUnlocks::CheckEmployees(EmployeesType employeeType) {
    // The flag is read only after this wait, so a `DisableStory` that arrives in the meantime
    // still holds the story back. Real seconds keep the wait the same length when game time is
    // slowed or stopped.
    co_await RealSeconds{kCheckAfterRealSeconds};
    Log::Info("{} - CheckEmployees, canShowEmployeeStory: {}", Owner().Name(), canShowEmployeeStory ? "True" : "False");
    if (!canShowEmployeeStory) {
        // A visitor may be coming: the queue offers this employee again when it has left.
        if (const Ref<CharactersToUnlock> queue = Queue()) queue->SetNewEmployeeInScene(false);
        co_return;
    }
    Log::Info("{} - CheckEmployees, employeeType: {}", Owner().Name(), EnumName(employeeType));
    // The loop below calls into each entry without a test, so null entries must go first.
    std::erase(totalEmployees, Ref<EmployeeController>());
    for (const Ref<EmployeeController>& employee : totalEmployees) {
        if (employee->EmployeeType() != employeeType) continue;
        Log::Info("{} - Employee Found", Owner().Name());
        if (employee->FriendshipLevel() != 0) {
            // It joined before, and a later repair of its piece (a wrecked table) queued it again: no introduction
            // would take it off the queue, and the employees behind it would never come. The next one comes instead.
            if (const Ref<CharactersToUnlock> queue = Queue()) {
                queue->RemoveCharacterFromList();
                queue->UnlockSavedCharacter();
            }
            co_return;
        }
        employee->SetCharacterStory();
        ShowNewEmployeeNote();
    }
}

void StoryUnlocks::ShowNewEmployeeNote() const {
    const Ref<PopupInfoController> note = PopupInfoController::Toast();
    if (!note) return;
    note->ClearText();
    note->ShowFor(kNewEmployeeKey, kNoteSeconds);
}

bool StoryUnlocks::AnyCharacterHasStory() const {
    // The null test is needed because this runs before `UnlockRandomCharacterStory` has erased the
    // null entries, and outside callers may ask at any time.
    return std::ranges::any_of(unlockedEmployees, [](const Ref<EmployeeController>& employee) {
        return employee && employee->HasStoryAvailable();
    });
}

void StoryUnlocks::UnlockRandomCharacterStory() {
    // Counted before the table is checked: a wave that ends while a story is available adds one
    // even if the table is still broken and no story is set.
    if (AnyCharacterHasStory()) {
        if (const Ref<KNGameManager> game = KNGameManager::Instance()) {
            game->SetStoryWavesPassed(game->StoryWavesPassed() + 1);
        }
    }
    std::erase(unlockedEmployees, Ref<EmployeeController>());
    // The last test is what lets the loop below end. It redraws until it meets an employee with a
    // story, so with none it would spin forever.
    if (unlockedEmployees.empty() || !IsEmployeesTableUnlocked() || !AnyCharacterHasStory()) return;
    for (;;) {
        // Redrawing gives those who have a story equal odds. With three employees and a story only
        // on index 2, draws of 0 and 1 are thrown away until 2 comes up.
        const Ref<EmployeeController>& drawn =
            unlockedEmployees[static_cast<std::size_t>(Chance().Range(0, static_cast<int>(unlockedEmployees.size())))];
        if (!drawn->HasStoryAvailable()) continue;
        drawn->SetCharacterStory();
        return;
    }
}

bool StoryUnlocks::IsEmployeesTableUnlocked() const {
    const int index = CharactersToUnlock::GetIndexOfVariables();
    // The index counts from zero and the logged number from one, so index 2 with only two records
    // is reported as restaurant 3 and treated as not repaired.
    if (index < 0 || index >= std::ssize(brokenEmployeesTablesVar)) {
        Log::Fault("{}: restaurant {} has no staff table record", Owner().Name(), index + 1);
        return false;
    }
    const std::string text = brokenEmployeesTablesVar[static_cast<std::size_t>(index)].Value();
    if (text.empty()) return false;
    std::optional<BrokenItem> record;
    RunGuarded("a staff table's repair record", [&] { record = FromJson<BrokenItem>(Json::Parse(text)); });
    // `Disabled` is the state that stands for a repaired table. If parsing failed, `record` is
    // still empty and the answer is false.
    return record && record->state == BrokenActivityState::Disabled;
}

void StoryUnlocks::ClearEmployeesLists() {
    totalEmployees.clear();
    unlockedEmployees.clear();
}

void StoryUnlocks::DisableStory() {
    Log::Info("{} - DisableStory", Owner().Name());
    canShowEmployeeStory = false;
}

void StoryUnlocks::EnableStory() {
    Log::Info("{} - EnableStory", Owner().Name());
    canShowEmployeeStory = true;
}
