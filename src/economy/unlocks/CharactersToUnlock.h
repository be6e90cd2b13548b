#pragma once

#include "economy/records/SkinData.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

/// The queue of new employees: repairing the furniture tied to an employee queues them, and back in the main room the
/// current restaurant's first entry becomes that employee's first story.
///
/// The queue is saved as JSON, `[{"character":2,"scene":0}]`: the employee kind's number and the restaurant's index
/// (scene id - 1). An entry of kind None holds the place of an empty queue and is never taken.
class CharactersToUnlock : public Component {
public:
    using EmployeesType = SkinJsonClass::EmployeesType;

    struct SavedCharacters {
        EmployeesType character = EmployeesType::None;
        int scene = 0;
    };

    static void Describe(Schema<CharactersToUnlock>& s);

    void OnStart() override;
    /// A visitor who leaves lets a waiting first story start.
    void OnCreate() override;

    /// One flag for the whole game, cleared at every start.
    bool IsNewEmployeeInScene() const { return isNewEmployeeInScene.Value(); }
    void SetNewEmployeeInScene(bool value) { isNewEmployeeInScene.SetValue(value); }

    /// Queues an employee for the current restaurant, after the saved queue when `GetDataBefore`.
    void SaveCharacter(EmployeesType character, bool GetDataBefore);
    /// Takes the current restaurant's first queued employee, unless one is pending already.
    void UnlockSavedCharacter();
    /// The pending employee's introduction is done. With none taken it removes nothing, and clears the pending flag.
    void RemoveCharacterFromList();

    /// The current restaurant's index.
    static int GetIndexOfVariables();
    /// Loads the queue; true when it holds an entry. An empty text writes one with a placeholder.
    bool GetDataOfCharacters();
    void SaveDataInSaveManager() const;

    const std::vector<SavedCharacters>& Characters() const { return characters; }
    /// The entry taken last; -1 for none.
    int Index() const { return index; }

private:
    PersistentVariable<std::string> savedCharacters;
    PersistentVariable<bool> isNewEmployeeInScene;
    std::vector<SavedCharacters> characters;
    int index = -1;
    /// The saved text could not be read, and is kept as it is.
    bool unreadable = false;
};
