/*
 * Enters the story's types in the caller's registry, in groups that follow what they work on:
 * actors and their looks, regions, speakers, activities and their dates, then visitors, employees,
 * rewards, screens and analytics. It keeps no state of its own and only passes types on. A new
 * command of these kinds needs its header above and a place in one of the groups.
 */
#include "dialogue/RegisterStory.h"

#include "dialogue/activities/AppearDateCommands.h"
#include "dialogue/activities/SceneCommands.h"
#include "dialogue/commands/AnalyticsCommands.h"
#include "dialogue/commands/EmployeeCommands.h"
#include "dialogue/commands/RewardCommands.h"
#include "dialogue/commands/ScreenCommands.h"
#include "dialogue/commands/StoryAlert.h"
#include "dialogue/commands/VisitorCommands.h"
#include "dialogue/stage/MarrowActorSay.h"
#include "dialogue/stage/NRegionDatabase.h"
#include "engine/assets/Registry.h"
#include "narrative/actors/ActorVisualConfiguration.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/actors/NActorActivityData.h"

void RegisterStory(Registry& registry) {
    registry.Add<NActorActivityData, NActorActivityController>();
    registry.Add<ActorVisualConfiguration, CharacterVisualConfigurationData>();
    registry.Add<NRegionDatabase>();
    registry.Add<MarrowSay, MarrowActorSay>();
    registry.Add<CallActivity, ForgetKeptActivities, ChangeToScene, CheckIfExistActivity, OverwriteWaitActivity,
                 ResetOverwrittenWaitActivity>();
    // `DateTimeVariable` stands with the commands that link to it. `AppearDateCommand`, the base
    // of the four that get or set a date, is left out: only the types that define `OnEnter` are
    // entered.
    registry.Add<DateTimeVariable, GetActivityStartAppearDate, GetActivityEndAppearDate, SetActivityStartAppearDate,
                 SetActivityEndAppearDate, ResetAppearDate, StartOfDay>();
    registry.Add<CoinDropperCommand, SpecialCharacterLeave>();
    registry.Add<SetEmployeeAfterDialog, SetEmployeeSkin, UnlockSavedCharacter, RemoveCharacterFromListCommand,
                 UpdateCharacterList>();
    registry.Add<ThrowUnlockBFD, ThrowEmployeeUnlockBFD, UnlockMiscItemCommand, UnlockStoryItemCommand>();
    registry.Add<SetBasicCurtain, WatchAdCommand, OpenOfferwallCommand, OpenShopCommand, StoryAlert>();
    registry.Add<SendAnalytic, SendIntroAnalytic, SendAnalyticWithParameters>();
}
