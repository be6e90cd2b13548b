#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The driver's way into the save store. A name is "COLLECTION:NAME" or a GUID.
namespace SavedVariables {

/// The variable's present text; nothing when no such variable is defined.
std::optional<std::string> Read(std::string_view name);
/// Only for a variable that `Read` has found.
void Write(std::string_view name, std::string_view text);

}  // namespace SavedVariables
