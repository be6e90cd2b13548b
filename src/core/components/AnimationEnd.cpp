/*
 * Offers an action that records the end of an animation and then switches two lists of objects set
 * in data.
 */
#include "core/components/AnimationEnd.h"

void AnimationEnd::Describe(Schema<AnimationEnd>& s) {
    s.Field("turnOnOnEnd", &AnimationEnd::turnOnOnEnd);
    s.Field("turnOffOnEnd", &AnimationEnd::turnOffOnEnd);
    s.Action("AnimationHasEnded", &AnimationEnd::AnimationHasEnded);
}

void AnimationEnd::AnimationHasEnded() {
    animationEnded = true;
    for (const Ref<GameObject>& object : turnOnOnEnd) object->SetActive(true);
    // Runs second, so an object in both lists ends up off.
    for (const Ref<GameObject>& object : turnOffOnEnd) object->SetActive(false);
}
