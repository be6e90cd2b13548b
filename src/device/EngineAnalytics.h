#pragma once

#include <map>
#include <string>
#include <string_view>

/// The platform's own usage statistics: `Service<EngineAnalytics>()`. This stand-in only keeps the switches and logs.
struct EngineAnalytics {
    enum class Result { Ok, AnalyticsDisabled, Failed };

    using Parameters = std::map<std::string, std::string, std::less<>>;

    Result CustomEvent(std::string_view name) const;
    Result CustomEvent(std::string_view name, const Parameters& parameters) const;

    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool performanceReportingEnabled = true;
    bool limitUserTracking = false;
};
