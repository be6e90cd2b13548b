#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Image;

/// An icon that flies between two world positions along a curve that bows out by chance.
class CurvedAnimation : public Component {
public:
    using CurrencyDelegate = Event<Ref<CurvedAnimation>>;

    static void Describe(Schema<CurvedAnimation>& s);

    void OnCreate() override;

    Ref<Image> mRenderer();
    /// Both activate the icon, and start afresh if it is flying.
    void Play(Vec2 start, Vec2 target);
    void PlayOnLayer(Vec2 start, Vec2 target, bool customLayer, std::string_view customLayerName);
    /// Hides a flying icon without a landing, and drops the handlers of `AnimationEnd`, so no pool gets it back.
    void Interrupt();

    /// A step after the landing.
    CurrencyDelegate AnimationEnd;
    /// After `AnimationEnd`, and on an interruption.
    CurrencyDelegate AnimationReset;
    /// Runs once, at the landing.
    Callback<> endCall;

private:
    Routine Fly(Vec2 start, Vec2 target);

    Ref<Image> _renderer;
    /// The share of the curve covered in each fixed step.
    float speed = 0.04f;
    RoutineHandle AnimatedNum;
    Ref<Canvas> canvas;
};
