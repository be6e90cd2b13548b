#pragma once

#include <string_view>

/// The platform's own usage statistics: `Service<EngineAnalytics>()`. This stand-in only keeps the switches and logs.
struct EngineAnalytics {
    enum class Result { Ok, AnalyticsDisabled, Failed };

    Result CustomEvent(std::string_view name) const;

    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool performanceReportingEnabled = true;
    bool limitUserTracking = false;
};
