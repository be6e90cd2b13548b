#pragma once

#include <string_view>

#include "services/analytics/EventMap.h"

/// Starts the backend's analytics and sends what has waited for it. It does nothing for a minor.
class CorbelAnalyticsManager {
public:
    /// Sets `initialized` before the first event, "OnOpenApp", which goes ahead of the queue.
    void InitializeAnalytics(bool& initialized) const;
    void SendPendingEvents() const;
    void SendPendingUserProperties() const;

    /// Events for the platform's own statistics.
    void SendStagekitAnalitics(std::string_view name, const EventMap& data = {}) const;
    void SendStagekitAnalitics(std::string_view name, float x, float y, float z) const;
};
