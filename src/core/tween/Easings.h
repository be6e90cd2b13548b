/*
 * Names the easing curves as bit patterns, so that a mode and a family can be chosen apart and
 * joined with a bitwise or. `Mode` uses bits 1 to 4 and `Type` bits from 10 to 23, so the two
 * halves cannot overlap. `All` lists the pairs that have a curve, and `Functions` maps them to the
 * code that computes them.
 */
#pragma once

#include <map>

#include "engine/animation/EasingCurves.h"

/// The curves of `EasingCurves`, keyed by a mode bit and a family bit.
struct Easings {
    // InOut is a bit of its own, not In and Out together: those give 12, which is part of no `All`
    // value. Everything is the sum of the four modes, 2 + 4 + 8 + 16 = 30.
    enum class Mode { Nothing = 0, Basic = 1 << 1, In = 1 << 2, Out = 1 << 3, InOut = 1 << 4, Everything = 30 };

    enum class Type {
        Nothing = 0,
        Linear = 1 << 10,
        Quadratic = 1 << 11,
        Spring = 1 << 13,
        Quad = 1 << 14,
        Cubic = 1 << 15,
        Quart = 1 << 16,
        Quint = 1 << 17,
        Sine = 1 << 18,
        Expo = 1 << 19,
        Circ = 1 << 20,
        Bounce = 1 << 21,
        Back = 1 << 22,
        Elastic = 1 << 23,
        // The sum of the families above: bits 10 to 23 give 16776192, less the unassigned bit 12
        // (4096). A new family changes this number.
        Everything = 16772096,
    };

    // Linear, Quadratic and Spring exist only with Basic, the other ten families only with In, Out
    // and InOut, which makes 33 curves. EaseInOutCubic, for example, is 16 | 32768 = 32784.
    enum class All {
        Linear = int(Mode::Basic) | int(Type::Linear),
        Quadratic = int(Mode::Basic) | int(Type::Quadratic),
        Spring = int(Mode::Basic) | int(Type::Spring),
        EaseInQuad = int(Mode::In) | int(Type::Quad),
        EaseOutQuad = int(Mode::Out) | int(Type::Quad),
        EaseInOutQuad = int(Mode::InOut) | int(Type::Quad),
        EaseInCubic = int(Mode::In) | int(Type::Cubic),
        EaseOutCubic = int(Mode::Out) | int(Type::Cubic),
        EaseInOutCubic = int(Mode::InOut) | int(Type::Cubic),
        EaseInQuart = int(Mode::In) | int(Type::Quart),
        EaseOutQuart = int(Mode::Out) | int(Type::Quart),
        EaseInOutQuart = int(Mode::InOut) | int(Type::Quart),
        EaseInQuint = int(Mode::In) | int(Type::Quint),
        EaseOutQuint = int(Mode::Out) | int(Type::Quint),
        EaseInOutQuint = int(Mode::InOut) | int(Type::Quint),
        EaseInSine = int(Mode::In) | int(Type::Sine),
        EaseOutSine = int(Mode::Out) | int(Type::Sine),
        EaseInOutSine = int(Mode::InOut) | int(Type::Sine),
        EaseInExpo = int(Mode::In) | int(Type::Expo),
        EaseOutExpo = int(Mode::Out) | int(Type::Expo),
        EaseInOutExpo = int(Mode::InOut) | int(Type::Expo),
        EaseInCirc = int(Mode::In) | int(Type::Circ),
        EaseOutCirc = int(Mode::Out) | int(Type::Circ),
        EaseInOutCirc = int(Mode::InOut) | int(Type::Circ),
        EaseInBounce = int(Mode::In) | int(Type::Bounce),
        EaseOutBounce = int(Mode::Out) | int(Type::Bounce),
        EaseInOutBounce = int(Mode::InOut) | int(Type::Bounce),
        EaseInBack = int(Mode::In) | int(Type::Back),
        EaseOutBack = int(Mode::Out) | int(Type::Back),
        EaseInOutBack = int(Mode::InOut) | int(Type::Back),
        EaseInElastic = int(Mode::In) | int(Type::Elastic),
        EaseOutElastic = int(Mode::Out) | int(Type::Elastic),
        EaseInOutElastic = int(Mode::InOut) | int(Type::Elastic),
    };

    static const std::map<All, EasingCurves::Function>& Functions();
    /// -1 when the two parts name no curve.
    static float GetValue(Mode mode, Type type, float time);
    /// Throws `std::out_of_range` for a value that names no curve.
    static float GetValue(All ease, float time) { return Functions().at(ease)(time); }
};
