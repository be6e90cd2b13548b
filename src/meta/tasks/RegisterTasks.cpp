/*
 * Adds the quest components to the registry, then registers the collection names that each
 * restaurant's upgrades go by.
 */
#include "meta/tasks/RegisterTasks.h"

#include "economy/tables/RestaurantNames.h"
#include "engine/assets/Registry.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestConditionManager.h"
#include "meta/tasks/QuestContainer.h"
#include "meta/tasks/QuestsPopup.h"

void RegisterTasks(Registry& registry) {
    registry.Add<KNQuestManager, QuestConditionManager, QuestsPopup, QuestContainer>();
    AddRestaurantNames(registry, "collection", [](int restaurant) {
        // Each call yields a pair, the collection and its levels, so one restaurant contributes
        // four names, ingredients before recipes.
        auto [ingredients, ingredientLevels] = QuestConditionManager::UpgradeCollections("Ingredients", restaurant);
        auto [recipes, recipeLevels] = QuestConditionManager::UpgradeCollections("Recipes", restaurant);
        return std::vector{ingredients, ingredientLevels, recipes, recipeLevels};
    });
}
