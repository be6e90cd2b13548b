/*
 * Shifts the game clock by an offset typed as days and hours, and shows the real and the shifted
 * time side by side. The overwrite button reads both fields through `ReadOffset` and passes the
 * span to `NTimeManager`; the reset button passes a zero span. `Tick` rereads both clocks, so the
 * handlers never touch the labels themselves. Each handler raises a short result text for whoever
 * listens to the section.
 */
#include "cheats/popup/TimeCheatsUISection.h"

#include "cheats/game/KNCheats.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeSource.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "restaurant/KNGameManager.h"

namespace {

// Keeps an empty field, which counts as 0, apart from an unreadable one, which gives nothing.
std::optional<std::int32_t> ReadWhole(std::string_view text) {
    if (text.empty()) return 0;
    return NumberText::ParseInt(text);
}

}  // namespace

void TimeCheatsUISection::Describe(Schema<TimeCheatsUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("currentTimeText", &TimeCheatsUISection::currentTimeText).Required();
    s.Field("overwrittenTimeText", &TimeCheatsUISection::overwrittenTimeText).Required();
    s.Field("daysInputField", &TimeCheatsUISection::daysInputField).Required();
    s.Field("hoursInputField", &TimeCheatsUISection::hoursInputField).Required();
    s.Field("overwriteTimeButton", &TimeCheatsUISection::overwriteTimeButton).Required();
    s.Field("resetTimeButton", &TimeCheatsUISection::resetTimeButton).Required();
    s.Field("reloadSceneButton", &TimeCheatsUISection::reloadSceneButton).Required();
    s.Action("OnOverwriteHoursButtonClick", &TimeCheatsUISection::OnOverwriteHoursButtonClick);
    s.Action("OnResetTimeButtonClick", &TimeCheatsUISection::OnResetTimeButtonClick);
    s.Action("OnReloadSceneButtonClick", &TimeCheatsUISection::OnReloadSceneButtonClick);
}

std::optional<TimeSpan> TimeCheatsUISection::ReadOffset(std::string_view days, std::string_view hours) {
    const std::optional<std::int32_t> wholeDays = ReadWhole(days);
    const std::optional<std::int32_t> wholeHours = ReadWhole(hours);
    if (!wholeDays || !wholeHours) return std::nullopt;
    std::int64_t dayTicks = 0;
    std::int64_t hourTicks = 0;
    std::int64_t total = 0;
    // The builtins report a result that does not fit 64 bits, where plain signed arithmetic would
    // be undefined. The signs may differ: -1 days and 12 hours add up to twelve hours back.
    if (__builtin_mul_overflow(std::int64_t{*wholeDays}, TimeSpan::kTicksPerDay, &dayTicks) ||
        __builtin_mul_overflow(std::int64_t{*wholeHours}, TimeSpan::kTicksPerHour, &hourTicks) ||
        __builtin_add_overflow(dayTicks, hourTicks, &total)) {
        return std::nullopt;
    }
    return TimeSpan::FromTicks(total);
}

// `hh` is the twelve-hour clock, so 02:07 and 14:07 differ only in the `tt` part.
std::string TimeCheatsUISection::ClockText(DateTime time) {
    return time.ToString("dd/MM/yyyy hh:mm tt");
}

void TimeCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    // Through the virtual handlers, so that a derived section's own is the one that runs.
    overwriteTimeButton->onClick.Add(this, [this] { OnOverwriteHoursButtonClick(); });
    resetTimeButton->onClick.Add(this, [this] { OnResetTimeButtonClick(); });
    reloadSceneButton->onClick.Add(this, [this] { OnReloadSceneButtonClick(); });
}

void TimeCheatsUISection::OnStart() {
    NTimeManager::OverwriteCurrentTime(TimeSpan{});
}

void TimeCheatsUISection::Tick() {
    currentTimeText->SetText("Current: " + ClockText(TimeSource::Now()));
    overwrittenTimeText->SetText("Overwritten: " + ClockText(NTimeManager::CurrentTime()));
}

// An unreadable field returns before the clock is touched or a result raised, so the earlier
// offset stays. Two empty fields pass as a zero offset.
void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    const std::optional<TimeSpan> offset = ReadOffset(daysInputField->Value(), hoursInputField->Value());
    if (!offset) return;
    NTimeManager::OverwriteCurrentTime(*offset);
    Report("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime(TimeSpan{});
    Report("Time Reset");
}

// The overwrite and reset handlers ask for no reload, so it is a step of its own.
void TimeCheatsUISection::OnReloadSceneButtonClick() {
    Report("Scene Reloaded");
    // The restaurant reads the shifted clock as it loads.
    if (const Ref<KNCheats> cheats = KNGameManager::Cheats()) cheats->ReloadScene();
}
