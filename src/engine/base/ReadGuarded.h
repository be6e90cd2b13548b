#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"

/// Runs `work`, which reads what an earlier run stored. An exception out of it means damaged data rather than a bug:
/// it is logged as an error that names `what`, and the game goes on without it. Gives whether it read.
template <class Work>
bool ReadGuarded(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read: {}", what, error.what());
        return false;
    }
}
