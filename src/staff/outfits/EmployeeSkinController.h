#pragma once

#include "economy/records/SavedRecords.h"
#include "economy/records/SkinData.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Dresses an employee in the outfit that its record says it wears, and again whenever the outfit of its kind
/// changes. The five renderer lists match the outfits' five sprite lists index by index: sprite i goes on renderer i,
/// and a missing sprite leaves its part as the scene drew it.
class EmployeeSkinController : public Component {
public:
    using EmployeesType = SkinJsonClass::EmployeesType;

    static void Describe(Schema<EmployeeSkinController>& s);

    void OnCreate() override;
    void OnStart() override;

    int CurrentScene() const { return currentScene; }
    const EmployeeData& Data() const { return employeeData; }
    EmployeesType EmployeeType() const { return employeeType; }

    /// Reloads the record and dresses, when `type` is this employee's kind.
    void SkinCharacter(EmployeesType type);
    /// Puts on the outfit of that inventory id and keeps it, as a story may: the record owns each id once, since the
    /// outfit tasks count what it owns, and every employee of this kind dresses again.
    void WearOutfit(int skinToSet);

private:
    void GetcharacterData();
    /// False when the record cannot be had, and the employee keeps what it wears.
    bool GetCharacterVariable();
    bool CreateVariable();
    void SetSprite();
    std::string VariableName() const;

    EmployeesType employeeType = EmployeesType::None;
    Ref<SkinData> skinData;
    const SkinJsonClass* characterData = nullptr;
    EmployeeData employeeData;
    std::vector<Ref<SpriteRenderer>> idle;
    std::vector<Ref<SpriteRenderer>> walk;
    std::vector<Ref<SpriteRenderer>> sit;
    std::vector<Ref<SpriteRenderer>> eat;
    std::vector<Ref<SpriteRenderer>> happy;
    int currentScene = 1;
};
