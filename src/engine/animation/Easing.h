#pragma once

/// How a change is spread over its time. `Step` holds the old value until the end; `Back` overshoots.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change done after the share `t` of its time, which is held within 0 to 1.
float Eased(Ease ease, float t);
