#include "device/DateTimePickers.h"

#include <fmt/format.h>

#include "device/NativeDialogs.h"
#include "device/StandIns.h"
#include "engine/base/DateTime.h"
#include "engine/object/AppState.h"

void LocalDateTimePickers::PickDate(int year, int month, int day, Callback<int, int, int> onPicked) {
    const std::string shown = fmt::format("{}-{}-{}", year, month, day);
    if (!Service<StandIns>().Call("Pickers.Date", shown)) return;
    const std::optional<DateTime> start = DateTime::FromParts(year, month, day);
    // A date that cannot be made into a DateTime brings up no dialog, and onPicked is not called.
    if (!start) return;
    const auto pick = [start = *start, onPicked](double days) {
        // Stepping through DateTime carries over the ends of months: a day after 31 January is 1
        // February.
        return [moment = start.AddDays(days), onPicked] {
            if (onPicked) onPicked(moment.Year(), moment.Month(), moment.Day());
        };
    };
    Service<NativeDialogs>().Show(
        {"Pick a date", shown, {"A day later", pick(1)}, NativeDialog::Choice{"A day earlier", pick(-1)}});
}

void LocalDateTimePickers::PickTime(int hour, int minute, Callback<int, int> onPicked) {
    const std::string shown = fmt::format("{}:{}", hour, minute);
    if (!Service<StandIns>().Call("Pickers.Time", shown)) return;
    const auto pick = [hour, minute, onPicked](int step) {
        // Adding 24 keeps the sum from going below zero: hour 0 with step -1 gives 23, and hour 23
        // with step 1 gives 0. The minute stays as it was.
        return [picked = (hour + step + 24) % 24, minute, onPicked] {
            if (onPicked) onPicked(picked, minute);
        };
    };
    Service<NativeDialogs>().Show(
        {"Pick a time", shown, {"An hour later", pick(1)}, NativeDialog::Choice{"An hour earlier", pick(-1)}});
}
