#pragma once

#include <string>

/// What a rewarded video was shown for, and what the ad service says it is worth. A video that was not completed has
/// no names and the amount 0.
struct PlacementReward {
    std::string PlacementName;
    std::string Type;
    int Amount = 0;
};
