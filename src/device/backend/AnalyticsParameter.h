#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// One typed value of an analytics event, as the backend takes it.
struct AnalyticsParameter {
    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// One JSON object, with the members in the order given.
std::string ParametersAsJson(const AnalyticsParameters& parameters);
