#pragma once

#include <string>

/// The text of the asset "GameVersion", such as "1.2.0"; empty when that is missing.
std::string GameVersion();
