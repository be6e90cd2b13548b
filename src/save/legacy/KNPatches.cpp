/*
 * When the component starts, lowers stored values above the maximum to it, first in four
 * collections of levels and then in two ratings that the scene data names.
 */
#include "save/legacy/KNPatches.h"

namespace {

constexpr int kMaximum = 5;
constexpr std::string_view kLevelCollections[] = {"IngredientsLevelR1", "IngredientsLevelR2", "RecipesLevelR1",
                                                  "RecipesLevelR2"};

}  // namespace

void KNPatches::Describe(Schema<KNPatches>& s) {
    s.Field("ratingR1", &KNPatches::ratingR1);
    s.Field("ratingR2", &KNPatches::ratingR2);
}

void KNPatches::OnStart() {
    for (const std::string_view collection : kLevelCollections) {
        FixOldValuesFor(SaveManager::GetListVariables(collection));
    }
    FixOldValuesFor(ratingR1);
    FixOldValuesFor(ratingR2);
}

void KNPatches::FixOldValuesFor(const std::vector<VariableBase*>& levels) {
    for (VariableBase* level : levels) {
        // Each level is guarded separately, under its own path.
        RunGuarded(level->FullPath(), [&] {
            // Only larger values are written: 7 becomes 5, while 5 and below stay untouched.
            if (level->GetValue<int>() > kMaximum) level->SetValueText(std::to_string(kMaximum));
        });
    }
}

void KNPatches::FixOldValuesFor(const PersistentVariable<int>& rating) {
    RunGuarded(rating.Index(), [&] {
        if (rating.Value() > kMaximum) rating.SetValue(kMaximum);
    });
}
