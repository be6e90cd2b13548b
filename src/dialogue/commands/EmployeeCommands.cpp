/*
 * Flowchart commands that act on employees and go on in the same call, even when their target is
 * missing. Two find an employee through the loaded scene's generated activities, and the other two
 * work on the queue of new employees that the unlocks manager holds. The lookups log what was
 * missing and return null, so each OnEnter tests just the result.
 */
#include "dialogue/commands/EmployeeCommands.h"

#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "staff/employees/EmployeeController.h"

namespace {

/// The employee of the loaded scene's activity, with the errors that the dialogues log when there is none.
Ref<EmployeeController> EmployeeActivity(int activityId) {
    // With no scene loaded the activity is null as well, so both cases end in the same error.
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    const Ref<NActivityController> activity = scene ? scene->GetGeneratedActivityControllerById(activityId) : nullptr;
    if (!activity) {
        Log::Error("The Activity ID does not exist");
        return nullptr;
    }
    // The component is sought on the object that owns the activity, so an activity that exists can
    // still give null here.
    const Ref<EmployeeController> employee = activity->Owner().GetComponent<EmployeeController>();
    if (!employee) Log::Error("This activity doesn't have a EmployeeController component");
    return employee;
}

Ref<CharactersToUnlock> Queue() {
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<CharactersToUnlock> queue = unlocks ? unlocks->charactersToUnlock() : nullptr;
    if (!queue) Log::Fault("there is no queue of new employees");
    return queue;
}

}  // namespace

void SetEmployeeAfterDialog::Describe(Schema<SetEmployeeAfterDialog>& s) {
    s.Field("employeeActivityID", &SetEmployeeAfterDialog::employeeActivityID);
}

void SetEmployeeAfterDialog::OnEnter() {
    // The id is looked up at each entry and nothing is kept, so the activity must already be in
    // the scene when the command runs.
    if (const Ref<EmployeeController> employee = EmployeeActivity(employeeActivityID)) employee->SetAfterDialog();
    Continue();
}

std::string SetEmployeeAfterDialog::GetSummary() const {
    return std::to_string(employeeActivityID);
}

void SetEmployeeSkin::Describe(Schema<SetEmployeeSkin>& s) {
    s.Field("employeeActivityID", &SetEmployeeSkin::employeeActivityID);
    s.Field("skinIdx", &SetEmployeeSkin::skinIdx);
}

void SetEmployeeSkin::OnEnter() {
    if (const Ref<EmployeeController> employee = EmployeeActivity(employeeActivityID)) employee->SetSkin(skinIdx);
    Continue();
}

void UnlockSavedCharacter::OnEnter() {
    // The command has no state: the queue keeps track of the pending employee until
    // RemoveCharacterFromListCommand runs.
    if (const Ref<CharactersToUnlock> queue = Queue()) queue->UnlockSavedCharacter();
    Continue();
}

void RemoveCharacterFromListCommand::OnEnter() {
    if (const Ref<CharactersToUnlock> queue = Queue()) queue->RemoveCharacterFromList();
    Continue();
}
