/*
 * Fills the listed items with the text of their saved variables; an item whose variable is not
 * found loses its former value and becomes empty.
 */
#include "services/cloud/LocalData.h"

#include "save/SaveManager.h"
#include "save/VariableBase.h"

void LocalData::Describe(Schema<LocalData>& s) {
    s.Field("localDatas", &LocalData::localDatas);
}

void LocalData::ReloadData() {
    for (CloudItemsData& item : localDatas) item.value = SavedValueText(item.itemGUID);
}

std::string SavedValueText(std::string_view index) {
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
    return variable ? variable->Value() : std::string();
}
