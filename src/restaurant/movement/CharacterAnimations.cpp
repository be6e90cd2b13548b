/*
 * Starts animation states on a character's Animator, and flips the character through the sign of
 * its x scale.
 */
#include "restaurant/movement/CharacterAnimations.h"

#include "engine/animation/Animator.h"

void CharacterAnimations::OnCreate() {
    anim = GetComponent<Animator>();
}

void CharacterAnimations::PlayAnimationAtRandomFrame(std::string_view animName, int layer) {
    anim->PlayFrom(animName, layer);
}

void CharacterAnimations::SetPresent(bool present) {
    constexpr int kPresenceLayer = 3;
    const std::string_view state = present ? "Move_In" : "Move_Out";
    // Moving out is asked for on every frame near the street's end, so a running Move_Out is not
    // restarted.
    if (present || !anim->IsInState(state, kPresenceLayer)) anim->PlayFrom(state, kPresenceLayer);
}

bool Facing::IsMirrored(const GameObject& character) {
    return character.LocalScale().x < 0;
}

void Facing::SetMirrored(GameObject& character, bool mirrored) {
    character.SetLocalScale({mirrored ? -1 : 1, 1});
}
