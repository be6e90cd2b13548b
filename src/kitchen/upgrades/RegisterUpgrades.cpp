/*
 * Adds the upgrade rows and the two popups that hold them to the registry.
 */
#include "kitchen/upgrades/RegisterUpgrades.h"

#include "engine/assets/Registry.h"
#include "kitchen/upgrades/UpgradePopups.h"

void RegisterUpgrades(Registry& registry) {
    registry.Add<UpgradeRow, IngredientItemManager, RecipeItemManager>();
    registry.Add<PopupIngredientsManager, PopupRecipesManager>();
}
