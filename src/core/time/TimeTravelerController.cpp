/*
 * Compares the saved date with the device's clock when the component is shown, and lengthens a
 * saved mark if that date lies ahead. The first instance answers the static Mark; another one
 * created while it lives removes itself.
 */
#include "core/time/TimeTravelerController.h"

namespace {

PerApp<Ref<TimeTravelerController>> instance;

}  // namespace

void TimeTravelerController::Describe(Schema<TimeTravelerController>& s) {
    s.Field("lastDateGuid", &TimeTravelerController::lastDateGuid);
    s.Field("markGuid", &TimeTravelerController::markGuid);
}

std::string TimeTravelerController::Mark() {
    return *instance ? (*instance)->GetMarkString() : "";
}

void TimeTravelerController::OnCreate() {
    if (*instance) return RemoveFromOwner();
    *instance = this;
}

void TimeTravelerController::CompareDates() {
    Log::Info("{} (TimeTravelerController) - CompareDates", Owner().Name());
    if (!markGuid.IsSet() || !lastDateGuid.IsSet()) return;
    // Starts from the saved mark, so the count carries on across sessions.
    timeTravelerMark = markGuid.Value();
    const DateTime currentDate = Time::DeviceNow();
    if (lastDateGuid.Value() > currentDate) {
        timeTravelerMark += '*';
        markGuid.SetValue(timeTravelerMark);
    }
    // Stored after a backward move too, so that one move is counted once and not at every later
    // showing.
    lastDateGuid.SetValue(currentDate);
}

std::string TimeTravelerController::GetMarkString() const {
    return timeTravelerMark.empty() ? "" : fmt::format("-({})*", timeTravelerMark.size());
}
