/*
 * Binds the tuning numbers to named content fields and keeps the list of dirty tables free of
 * doubles. AddDirtyTable and RemoveDirtyTable are the usual way in and out, but the list itself is
 * public and the handyman's rounds take entries out directly. A table may therefore be missing
 * already when its removal is asked for, which changes nothing.
 */
#include "staff/employees/EmployeeEffects.h"

#include "restaurant/tables/DirtyTable.h"

void EmployeeEffects::Describe(Schema<EmployeeEffects>& s) {
    s.Field("tasterMaxUses", &EmployeeEffects::tasterMaxUses);
    s.Field("tasterWaitBetweenUses", &EmployeeEffects::tasterWaitBetweenUses);
    s.Field("tasterCooldownTime", &EmployeeEffects::tasterCooldownTime);
    s.Field("tasterCoinsToGive", &EmployeeEffects::tasterCoinsToGive);
    s.Field("tasterProbabilityOfSuccess", &EmployeeEffects::tasterProbabilityOfSuccess);
    s.Field("managerMaxUses", &EmployeeEffects::managerMaxUses);
    s.Field("managerWaitBetweenUses", &EmployeeEffects::managerWaitBetweenUses);
    s.Field("managerCooldownTime", &EmployeeEffects::managerCooldownTime);
    s.Field("waitressMaxUses", &EmployeeEffects::waitressMaxUses);
    s.Field("waitressWaitBetweenUses", &EmployeeEffects::waitressWaitBetweenUses);
    s.Field("waitressCooldownTime", &EmployeeEffects::waitressCooldownTime);
    s.Field("assistantMaxUses", &EmployeeEffects::assistantMaxUses);
    s.Field("assistantWaitBetweenUses", &EmployeeEffects::assistantWaitBetweenUses);
    s.Field("assistantCooldownTime", &EmployeeEffects::assistantCooldownTime);
    s.Field("handymanMaxUses", &EmployeeEffects::handymanMaxUses);
    s.Field("handymanWaitBetweenUses", &EmployeeEffects::handymanWaitBetweenUses);
    s.Field("handymanCooldownTime", &EmployeeEffects::handymanCooldownTime);
    s.Field("handymanMaxSimultaneousUses", &EmployeeEffects::handymanMaxSimultaneousUses);
}

void EmployeeEffects::AddDirtyTable(Ref<DirtyTable> table) {
    // A table listed twice could be picked for two wipes in one round, hence the search before the
    // push.
    if (std::ranges::find(dirtyTables, table) == dirtyTables.end()) dirtyTables.push_back(table);
}

void EmployeeEffects::RemoveDirtyTable(const DirtyTable& table) {
    // Empty references are swept out along with the given table, so entries whose table is gone do
    // not pile up.
    std::erase_if(dirtyTables, [&](const Ref<DirtyTable>& listed) { return !listed || listed == &table; });
}

void EmployeeEffects::CleanAllTables() {
    // The loop walks a copy, because a table that takes itself off the list during its reset would
    // otherwise invalidate the iteration.
    const std::vector<Ref<DirtyTable>> tables = dirtyTables;
    for (const Ref<DirtyTable>& table : tables) {
        if (table) table->ResetDirtyTable();
    }
    dirtyTables.clear();
}
