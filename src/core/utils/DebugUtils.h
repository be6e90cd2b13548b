#pragma once

#include <fmt/format.h>

namespace DebugUtils {

/// Wraps a text for the log in colour tags.
inline std::string Colorize(std::string_view text, std::string_view colour, bool bold = false) {
    return fmt::format("<color={}>{}{}{}</color>", colour, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

}  // namespace DebugUtils
