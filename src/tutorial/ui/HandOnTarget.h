#pragma once

#include "engine/scene/Component.h"

/// Keeps a tutorial hand on what it points at, at any shape of the screen, as that target comes, moves and goes: the
/// kitchen's buttons and balloons are made after the hands, and the chef stands where the restaurant puts him.
///
/// Its object is the hole of the hand's mask: with a `Cutout`, it takes the target's size plus `padding`, or `size`
/// when that is set, so that only the target takes taps. The hand itself is a child, placed from the hole's centre.
/// While the target is missing the object stays where it was and its mask lets every tap through.
class HandOnTarget : public Component {
public:
    static void Describe(Schema<HandOnTarget>& s);

    void OnShown() override;
    void LateTick() override;

    /// Empty while there is nothing to point at.
    Ref<GameObject> Target();

private:
    void Follow();

    Ref<GameObject> target;
    /// Names from the top of the scene down, "Sushi(Clone)/Buttons/nori", for a target that comes later; the first
    /// name may be that of any object, and "Name[1]" is the second active child of that name.
    std::string targetPath;
    /// In the units of the hand's canvas.
    Vec2 padding{0, 0};
    Vec2 size{0, 0};
};
