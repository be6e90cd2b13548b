#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class LineRenderer;

/// A crosshair marker for a touch. Nothing places it yet; `Desapair` fades it out in about a sixth of a second.
class TouchPoint : public Component {
public:
    static void Describe(Schema<TouchPoint>& s);

    void Desapair();

    void OnCreate() override;

private:
    Routine FadeOut();

    Ref<LineRenderer> Line;
    Ref<GameObject> Pointer;
    Ref<GameObject> text;
    bool visible = false;
    RoutineHandle Fade;
    Ref<CanvasGroup> CanvasG;
};
