#include "meta/tasks/RegisterTasks.h"

#include "engine/assets/Registry.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestConditionManager.h"
#include "meta/tasks/QuestContainer.h"
#include "meta/tasks/QuestsPopup.h"

void RegisterTasks(Registry& registry) {
    registry.Add<KNQuestManager, QuestConditionManager, QuestsPopup, QuestContainer>();
}
