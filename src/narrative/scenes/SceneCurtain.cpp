/*
 * Passes the covering and uncovering of the screen to the hub's transition controller. Without
 * one, `Cover` calls `onCovered` itself, so that whatever waits for it still goes on.
 */
#include "narrative/scenes/SceneCurtain.h"

#include "core/hub/Marrow.h"
#include "ui/transitions/TransitionController.h"

namespace SceneCurtain {
namespace {

constexpr float kUncoverSpeed = 0.5f;

}  // namespace

void Cover(float speed, Callback<> onCovered) {
    if (const Ref<TransitionController> transitions = Marrow::Transitions()) {
        transitions->FadeIn(speed, std::move(onCovered));
    } else {
        onCovered();
    }
}

void Uncover() {
    if (const Ref<TransitionController> transitions = Marrow::Transitions()) transitions->FadeOut(kUncoverSpeed, {});
}

}  // namespace SceneCurtain
