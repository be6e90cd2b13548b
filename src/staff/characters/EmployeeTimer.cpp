/*
 * Fills a dial by raising a sprite mask's alpha cutoff a little each frame until the given date. A
 * flag lets one `SetTimer` through per arming, so repeated calls do not restart a running dial.
 */
#include "staff/characters/EmployeeTimer.h"

#include "core/time/NTimeManager.h"
#include "engine/render/SpriteMask.h"

namespace {

constexpr float kEmptyCutoff = 0.001f;

}  // namespace

void EmployeeTimer::Describe(Schema<EmployeeTimer>& s) {
    s.Field("mask", &EmployeeTimer::mask).Required();
}

void EmployeeTimer::SetTimer(DateTime resetDate) {
    if (!std::exchange(restartTimerRoutine, false)) return;
    maskRoutine.Stop();
    maskRoutine = StartRoutine(Fill(static_cast<float>((resetDate - NTimeManager::CurrentTime()).TotalSeconds())));
}

// Five seconds into ten, the cutoff is about 0.5. With no time left the loop is skipped and the
// cutoff goes straight to 1.
Routine EmployeeTimer::Fill(float duration) {
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        mask->alphaCutoff = Lerp(kEmptyCutoff, 1.0f, elapsed / duration);
        co_await NextFrame{};
    }
    mask->alphaCutoff = 1;
}
