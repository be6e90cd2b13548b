/*
 * Raises the fill a step per frame from its present amount; a duration of zero or less skips the
 * loop and fills it at once.
 */
#include "kitchen/Gauge.h"

#include "engine/widgets/Image.h"

Routine FillGauge(Ref<Image> gauge, float duration) {
    const float start = gauge->fillAmount;
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        gauge->fillAmount = std::lerp(start, 1.0f, std::min(t / duration, 1.0f));
        co_await NextFrame{};
    }
    gauge->fillAmount = 1;
}
