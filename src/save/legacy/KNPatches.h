#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

/// Brings levels and star ratings that older versions stored above the maximum back down to it.
class KNPatches : public Component {
public:
    static void Describe(Schema<KNPatches>& s);

    void OnStart() override;

    static void FixOldValuesFor(const std::vector<VariableBase*>& levels);
    static void FixOldValuesFor(const PersistentVariable<int>& rating);

private:
    PersistentVariable<int> ratingR1;
    PersistentVariable<int> ratingR2;
};
