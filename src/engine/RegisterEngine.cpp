/*
 * Fills a registry with what the engine itself provides. Text files and the animation types are
 * added directly, and the other folders each add their own through a function called here.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Registry.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/flowchart/RegisterFlowchart.h"
#include "engine/render/RegisterRender.h"
#include "engine/text/localization/RegisterStrings.h"
#include "engine/widgets/RegisterWidgets.h"

void RegisterEngine(Registry& registry) {
    registry.AddFileType(".txt", &TextAsset::FromFile);
    registry.Add<Animator, AnimatorController, AnimationClip>();
    RegisterRender(registry);
    RegisterAudio(registry);
    RegisterWidgets(registry);
    RegisterStrings(registry);
    RegisterFlowchart(registry);
}
