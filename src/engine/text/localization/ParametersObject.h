#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Named commands attached to keys, such as the pose that goes with a line of dialogue: a row for each key of the
/// index, a column for each name.
class ParametersObject {
public:
    struct ParameterObject {
        const std::vector<std::string>& Parameters() const { return parameters; }

        /// An empty text means not set.
        std::vector<std::string> parameters;
    };

    std::optional<std::vector<std::string>> GetParameters(int index) const;
    /// None for a missing row or name, and for an empty cell.
    std::optional<std::string> GetParameter(int index, std::string_view name) const;
    std::optional<std::size_t> ColumnOf(std::string_view name) const;

    void AddHeaderParameters(const std::vector<std::string>& names);
    void AddParameters(std::vector<std::string> values) { parameters.push_back({std::move(values)}); }
    /// Does nothing for a missing row or name.
    void assignParameter(int index, std::string_view name, std::string value);

private:
    bool HasRow(int index) const { return index >= 0 && index < std::ssize(parameters); }

    std::vector<ParameterObject> parameters;
    std::vector<std::string> keys;
};
