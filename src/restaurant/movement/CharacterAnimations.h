#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Plays a character's animation states.
class CharacterAnimations : public Component {
public:
    void OnCreate() override;

    Ref<Animator> Anim() const { return anim; }
    /// Despite the name, from the state's start.
    void PlayAnimationAtRandomFrame(std::string_view animName, int layer = 0);
    /// Pops it into sight, or out of it.
    void SetPresent(bool present);

private:
    Ref<Animator> anim;
};

/// Characters are drawn facing left, so one that is mirrored faces right.
namespace Facing {

bool IsMirrored(const GameObject& character);
void SetMirrored(GameObject& character, bool mirrored);

}  // namespace Facing
