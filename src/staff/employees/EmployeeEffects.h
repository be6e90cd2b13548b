#pragma once

#include "engine/scene/Component.h"

class DirtyTable;

/// The tuning of every employee's role, kept by the dining room's idle manager, and the tables that wait for the
/// handyman. A table puts itself on the list when its dirt can be wiped, and takes itself off once it is clean.
class EmployeeEffects : public Component {
public:
    static void Describe(Schema<EmployeeEffects>& s);

    int TasterMaxUses() const { return tasterMaxUses; }
    float TasterWaitBetweenUses() const { return tasterWaitBetweenUses; }
    float TasterCooldownTime() const { return tasterCooldownTime; }
    int TasterCoinsToGive() const { return tasterCoinsToGive; }
    int TasterProbabilityOfSuccess() const { return tasterProbabilityOfSuccess; }
    int ManagerMaxUses() const { return managerMaxUses; }
    float ManagerWaitBetweenUses() const { return managerWaitBetweenUses; }
    float ManagerCooldownTime() const { return managerCooldownTime; }
    int WaitressMaxUses() const { return waitressMaxUses; }
    float WaitressWaitBetweenUses() const { return waitressWaitBetweenUses; }
    float WaitressCooldownTime() const { return waitressCooldownTime; }
    int AssistantMaxUses() const { return assistantMaxUses; }
    float AssistantWaitBetweenUses() const { return assistantWaitBetweenUses; }
    float AssistantCooldownTime() const { return assistantCooldownTime; }
    int HandymanMaxUses() const { return handymanMaxUses; }
    float HandymanWaitBetweenUses() const { return handymanWaitBetweenUses; }
    float HandymanCooldownTime() const { return handymanCooldownTime; }
    int HandymanMaxSimultaneousUses() const { return handymanMaxSimultaneousUses; }

    /// Tables whose dirt shows and that nobody is wiping yet.
    std::vector<Ref<DirtyTable>> dirtyTables;
    void AddDirtyTable(Ref<DirtyTable> table);
    void RemoveDirtyTable(const DirtyTable& table);

    /// The restaurant is about to be reloaded: no dirt is carried over.
    void ResetEffectsOnReload() { CleanAllTables(); }
    void CleanAllTables();

private:
    int tasterMaxUses = 6;
    float tasterWaitBetweenUses = 5;
    float tasterCooldownTime = 120;
    int tasterCoinsToGive = 5;
    /// In percent. A roll of 0 to 99 finds coins when it is at most this, so 0 still finds them once in a hundred.
    int tasterProbabilityOfSuccess = 70;
    int managerMaxUses = 6;
    float managerWaitBetweenUses = 5;
    float managerCooldownTime = 120;
    int waitressMaxUses = 6;
    float waitressWaitBetweenUses = 5;
    float waitressCooldownTime = 120;
    int assistantMaxUses = 6;
    float assistantWaitBetweenUses = 5;
    float assistantCooldownTime = 120;
    int handymanMaxUses = 6;
    float handymanWaitBetweenUses = 8;
    float handymanCooldownTime = 120;
    int handymanMaxSimultaneousUses = 1;
};
