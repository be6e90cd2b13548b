#pragma once

#include "engine/scene/Routine.h"

class CanvasGroup;

/// What the splash loaders have in common.
namespace SplashSteps {

/// Does nothing when the second scene could not be loaded.
void MergeFirstSceneIntoSecond();
/// Takes a third of a second.
Routine FadeOut(Ref<CanvasGroup> picture);

}  // namespace SplashSteps
