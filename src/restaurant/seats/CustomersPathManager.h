#pragma once

#include "engine/scene/Component.h"
#include "restaurant/seats/CustomerPath.h"

/// The registry of seats. They fill in the order of their registering.
///
/// A search gives an index into `Paths`, or -1. The index holds only until the list changes, so keep the record.
class CustomersPathManager : public Component {
public:
    const Seats& Paths() const { return paths; }
    const Seats& SpecialPaths() const { return specialPaths; }
    const Seats& SelfServePaths() const { return selfServePaths; }
    /// The self-service counter, or null.
    const SeatRef& MainSelfServePath() const { return mainSelfServePath; }

    /// Registers a seat. Those of the self-service room are offered only once its counter, step 0, is there.
    SeatRef GetAvailableTablePath(Ref<PathToTable> path, PathType type, int step);
    /// Offers the group's seats, or withdraws every seat of the group's type.
    void ToggleCustomPaths(bool status, const Seats& customPaths);
    void Withdraw(const SeatRef& seat);
    void ClearPaths();

    // These see only seats that are free and clean.
    int GetAvailableSeatPathIdx() const;
    int GetAvailableSeatPathIdx(PathType type, int step) const;
    int GetAvailableNormalSeatIdx() const;
    int GetAvailablePathsCount() const;
    Seats GetAvailablePathsList() const;
    Seats GetAvailablePathsListByType(PathType type) const;

    /// No customer, and no money, holds a seat.
    bool CheckIfRestaurantEmpty() const;

private:
    Seats paths;
    Seats specialPaths;
    Seats selfServePaths;
    SeatRef mainSelfServePath;
    bool selfServeAvailable = false;
};
