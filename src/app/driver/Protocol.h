#pragma once

#include <string_view>

#include "engine/base/Json.h"

class Driver;

/// Carries out one line of the driver's protocol (docs/driver.md) and gives its answer. It never throws.
Json RunDriverCommand(Driver& driver, std::string_view line);
