/*
 * Hands the tutorial's component types to the registry in groups: the manager with its helpers,
 * the hand widgets, the step blocks, further blocks and the waits. It keeps no state of its own.
 */
#include "tutorial/RegisterTutorial.h"

#include "engine/assets/Registry.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/TutorialActionsInFlowcharts.h"
#include "tutorial/TutorialBlocksPatch.h"
#include "tutorial/blocks/CookingTutorialBlock.h"
#include "tutorial/blocks/DecorationTutorialBlock.h"
#include "tutorial/blocks/FirstWaveTutorialBlock.h"
#include "tutorial/blocks/FixTutorialBlock.h"
#include "tutorial/blocks/FreePlayTutorialBlock.h"
#include "tutorial/blocks/GoodByeTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IdleTutorialBlock.h"
#include "tutorial/blocks/IntroTutorialBlock.h"
#include "tutorial/blocks/QuietTutorialBlocks.h"
#include "tutorial/blocks/StoryTutorialBlock.h"
#include "tutorial/blocks/WaitForDiningRoom.h"
#include "tutorial/blocks/WaitForSeatedGuests.h"
#include "tutorial/ui/HandMaskUI.h"
#include "tutorial/ui/HandOnTarget.h"

// A new tutorial component has to be added to one of these lists, with its header included above,
// or this function will not register it.
void RegisterTutorial(Registry& registry) {
    registry.Add<KNTutorialManager, TutorialBlocksPatch, TutorialActionsInFlowcharts>();
    registry.Add<HandMaskUI, SetBeginningAnimation, DisableObjectInTutorial, HandOnTarget>();
    // These ten are the blocks that `KNTutorialManager` holds as fields, listed in the chain's
    // order.
    registry.Add<IntroTutorialBlock, FirstWaveTutorialBlock, CookingTutorialBlock, GrabCoinsTutorialBlock,
                 FixTutorialBlock, DecorationTutorialBlock, GoodByeTutorialBlock, StoryTutorialBlock,
                 FreePlayTutorialBlock, IdleTutorialBlock>();
    // The manager has no field for these, so its chain does not start or finish them.
    registry.Add<FinishTutorialBlock, TaskTutorialBlock, RewardTutorialBlock, SecondDecorationTutorialBlock,
                 ActivityTutorialHand>();
    registry.Add<WaitForDiningRoom, WaitForSeatedGuests>();
}
