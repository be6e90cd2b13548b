#pragma once

#include "engine/scene/Component.h"

/// Keeps a widget that stands in the world within a finger's reach. While its rectangle, where it rests, runs over the
/// edge of the screen's safe area or into the margin along it that the screen's own buttons take, it slides inwards
/// by as much, up to `reach`; beyond that it goes with the world, so one that belongs to a place out of view stays
/// out of view. It moves its own object within its parent, so whatever depends on where it stands follows.
class StayInView : public Component {
public:
    static void Describe(Schema<StayInView>& s);

    void OnCreate() override;
    void LateTick() override;

private:
    /// In reference pixels: the clear band along the left and right edges, and along the bottom and top.
    Vec2 margin{0, 0};
    /// In reference pixels: how far it may slide from where it rests.
    float reach = 0;
    Vec2 rest{0, 0};
};
