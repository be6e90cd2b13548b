/*
 * Shows the game clock with the tester's offset and lets the tester change that offset. Each fixed
 * tick reads both from `NTimeManager` and writes one line to whichever labels are set. Typed hours
 * go the other way, through `OverwriteHours` into the same manager, so the next tick displays the
 * change without further wiring.
 */
#include "qa/debug/TimeDebug.h"

#include "core/time/NTimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

std::string GameClockLine(DateTime now, TimeSpan offset) {
    // A whole day has no hours, so it shows without the plus sign.
    return now.ToString("yyyy/MM/dd HH:mm:ss") + " (" + (offset.Hours() > 0 ? "+" : "") + offset.ToString() + ")";
}

void TimeDebug::Describe(Schema<TimeDebug>& s) {
    s.Field("DateTimeUI", &TimeDebug::DateTimeUI);
    s.Field("DateTime", &TimeDebug::dateTime);
    s.Field("OverwritenHours", &TimeDebug::OverwritenHours);
    s.Field("checkTimer", &TimeDebug::checkTimer);
    s.Action("OverwriteHours", &TimeDebug::OverwriteHours);
    s.Action("ShowTimer", &TimeDebug::ShowTimer);
}

// Typing "5" hands the manager an offset of five hours. Text that does not parse as an integer
// leaves at the second check, before the clock is touched.
void TimeDebug::OverwriteHours() {
    if (!OverwritenHours) return;
    const std::string& typed = OverwritenHours->Value();
    Log::Info("TimeDebug: {}", typed);
    const std::optional<std::int32_t> hours = NumberText::ParseInt(typed);
    if (!hours) return;
    Log::Info("TimeDebug: {} hours", *hours);
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(*hours));
}

void TimeDebug::ShowTimer(bool value) {
    if (DateTimeUI) DateTimeUI->Owner().SetActive(value);
}

void TimeDebug::OnCreate() {
    if (checkTimer) ListenWhileShown(checkTimer->onValueChanged, &TimeDebug::ShowTimer);
}

void TimeDebug::OnShown() {
    // The toggle is brought in line with the label's real state without notifying, since a
    // notification would run `ShowTimer` in answer to a mere refresh.
    if (checkTimer) checkTimer->SetIsOnWithoutNotify(DateTimeUI && DateTimeUI->Owner().ActiveSelf());
}

void TimeDebug::FixedTick() {
    const std::string line = GameClockLine(NTimeManager::CurrentTime(), NTimeManager::OverwrittenTime());
    if (DateTimeUI) DateTimeUI->SetText(line);
    if (dateTime) dateTime->SetText(line);
}
