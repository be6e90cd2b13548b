#pragma once

#include "economy/records/SkinData.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class EmployeeController;

/// Starts the employees' stories: a newly queued employee's first one, and after a story wave the next one of a random
/// employee who has joined. No first story starts while a visitor may be on its way in; it is tried again when the
/// visitor leaves.
///
/// The employees put themselves in the two lists as they are created and as they join.
class StoryUnlocks : public Component {
public:
    using EmployeesType = SkinJsonClass::EmployeesType;
    using Employees = std::vector<Ref<EmployeeController>>;

    static void Describe(Schema<StoryUnlocks>& s);

    void OnCreate() override;

    /// One flag for the whole game, that of the queue of new employees.
    bool IsNewEmployeeInScene() const;

    void SetFirstCharacterStory(EmployeesType employeeType);
    /// A story wave has ended.
    void UnlockRandomCharacterStory();
    bool AnyCharacterHasStory() const;
    /// Whether the current restaurant's staff table has been repaired. An unreadable record counts as not repaired.
    bool IsEmployeesTableUnlocked() const;
    /// The restaurant is being left: its employees go with it.
    void ClearEmployeesLists();
    void DisableStory();
    void EnableStory();

    bool CanShowEmployeeStory() const { return canShowEmployeeStory; }
    Employees& TotalEmployees() { return totalEmployees; }
    Employees& UnlockedEmployees() { return unlockedEmployees; }

private:
    Routine CheckEmployees(EmployeesType employeeType);
    void ShowNewEmployeeNote() const;

    /// By restaurant index, the saved repair record of its staff table.
    std::vector<PersistentVariable<std::string>> brokenEmployeesTablesVar;
    Employees totalEmployees;
    Employees unlockedEmployees;
    bool canShowEmployeeStory = true;
};
