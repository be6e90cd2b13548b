#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"

class PathToTable;

/// The kinds of seat. Those of the main bar are `Other`.
enum class PathType { Normal, Special, SelfService, Other };

enum class PathStatus { Clean, Dirty };

/// One seat. The registry, its furniture, the customer on it and the money that they leave all share the one record.
struct CustomerPath {
    bool IsOffered() const { return available && status == PathStatus::Clean; }

    Ref<PathToTable> component;
    PathType type = PathType::Normal;
    PathStatus status = PathStatus::Clean;
    /// False from when a customer heads for it until their money is collected.
    bool available = true;
    /// 0, but for the eating seats of the self-service room, which are 1.
    int step = 0;
};

using SeatRef = std::shared_ptr<CustomerPath>;
using Seats = std::vector<SeatRef>;
