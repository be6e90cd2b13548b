/*
 * Reports each name as undefined, and writing has no effect.
 */
#include "app/driver/SavedVariables.h"

std::optional<std::string> SavedVariables::Read(std::string_view) {
    return std::nullopt;
}

void SavedVariables::Write(std::string_view, std::string_view) {}
