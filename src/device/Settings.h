#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The addresses and keys of outside services: `Service<Settings>()`. A service whose address is empty must send
/// nothing over the network.
///
/// assets/settings.json lists every setting with its default; a settings.json in the data folder overrides any of them.
class Settings {
public:
    /// Lays the members of a JSON object over the present values. A missing file is no error; a malformed one is
    /// logged and left out.
    void Load(const std::filesystem::path& file);

    /// Empty when it is not set.
    const std::string& Text(std::string_view name) const { return values[name].AsString(); }
    bool IsSet(std::string_view name) const { return !Text(name).empty(); }
    /// For the few settings that are no text.
    const Json& Get(std::string_view name) const { return values[name]; }
    /// Lasts for this run only.
    void Set(std::string_view name, Json value) { values.Set(name, std::move(value)); }

private:
    Json values;
};
