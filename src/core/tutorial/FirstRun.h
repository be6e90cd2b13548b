#pragma once

#include "engine/object/AppState.h"
#include "engine/object/Event.h"

/// What the rest of the game asks of the first run, the tutorial that leads a new player through the first
/// restaurant. The answers come from the tutorial's saved variables and steps, so they hold in any scene, with or
/// without the component that leads the tutorial (`KNTutorialManager`, whose static queries forward here).
namespace FirstRun {

/// Hides the pointing hand of the running step and moves to the next one.
inline PerApp<Event<>> HideTutorialHand;
/// Has the money on the tables collect itself.
inline PerApp<Event<>> TutorialCoins;

/// The tutorial has been played to its end, "Tutorial:Finished_4070".
bool IsFinished();
/// The last block is running, in which the player takes an order in the dining room.
bool IsIdleBlockActive();
/// The block is running in which the player fills the promote bar and then taps the free ad.
bool IsFreePlayBlockActive();
/// The tutorial is unfinished and not yet in its last block, so the game still plays by the tutorial's rules.
inline bool IsGuiding() {
    return !IsFinished() && !IsIdleBlockActive();
}

/// Features call this after every tap that a hand may have pointed at. Silent once the player is past the hands.
void CallHideHandEvent();
/// Unlocks the table money, and during the tutorial has it collect itself.
void CallTutorialCoins();
/// A furniture or decoration purchase made during the first run counts one more "Tutorial:tutorial_steps".
void CountTutorialPurchase();

}  // namespace FirstRun
