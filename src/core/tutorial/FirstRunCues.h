#pragma once

#include "engine/object/AppState.h"
#include "engine/object/Event.h"

/// What the first run's steps tell the restaurant's staff, who hear it without knowing the steps. The steps hand out
/// the same events under their own names (`FirstWaveTutorialBlock::OnBlockStarted` and the rest).
namespace FirstRunCues {

/// The first guests' step starts, is ready for the kitchen, and ends.
inline PerApp<Event<>> FirstWaveStarted;
inline PerApp<Event<>> FirstWaveReadyToCook;
inline PerApp<Event<>> FirstWaveFinished;
/// The last taught step starts.
inline PerApp<Event<>> IdleStarted;

}  // namespace FirstRunCues
