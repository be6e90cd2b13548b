#pragma once

#include <string_view>

namespace AnalyticsHelper {

/// Sends an event to the platform's statistics, unless they are switched off.
void CustomEvent(std::string_view customEventName);

}  // namespace AnalyticsHelper
