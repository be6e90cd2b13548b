/*
 * Lets the curtain's clips report by action name that they have ended, and checks the animator
 * that plays them.
 */
#include "meta/overlays/BasicCurtain.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"

void BasicCurtain::Describe(Schema<BasicCurtain>& s) {
    s.Action("FinishedEntering", &BasicCurtain::FinishedEntering);
    s.Action("FinishedExiting", &BasicCurtain::FinishedExiting);
}

void BasicCurtain::CheckContent(ContentCheck& check) {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) {
        check.Problem(*this, "the curtain needs an animator on its own object");
        return;
    }
    // Each name serves both as trigger and as state, so both are checked.
    animator->ExpectStates(check, {kEnter, kExit});
    animator->ExpectParameters(check, {kEnter, kExit});
}
