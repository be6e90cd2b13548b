#pragma once

#include <vector>

#include "core/hub/Singleton.h"
#include "services/cloud/CloudRecords.h"

/// The few figures of the local save by which a player knows it, as the cloud views show them beside the cloud's.
class LocalData : public Singleton<LocalData> {
public:
    static void Describe(Schema<LocalData>& s);

    void OnShown() override { ReloadData(); }
    void OnHidden() override { ReloadData(); }

    /// Reads each item's value from the save.
    void ReloadData();

    /// Set up in the scene: which variables, with their icons and labels.
    std::vector<CloudItemsData> localDatas;
};

/// The text value of the saved variable that `index` names (a GUID, or "Collection:Name"); empty for none.
std::string SavedValueText(std::string_view index);
