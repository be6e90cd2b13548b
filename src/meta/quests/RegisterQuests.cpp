/*
 * Adds the quest asset type and the quest manager to the registry.
 */
#include "meta/quests/RegisterQuests.h"

#include "engine/assets/Registry.h"
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestManager.h"

void RegisterQuests(Registry& registry) {
    registry.Add<QuestData, QuestManager>();
}
