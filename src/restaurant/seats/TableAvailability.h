#pragma once

#include "engine/scene/Component.h"
#include "restaurant/seats/CustomerPath.h"

class GOPooler;
class RestaurantDecorationController;

/// Registers the seats of a piece of furniture, which are the `PathToTable`s below it, once the piece is there.
class TableAvailability : public Component {
public:
    static void Describe(Schema<TableAvailability>& s);

    void OnCreate() override;
    void OnStart() override;

    const Seats& ConfiguredPaths() const { return configuredPaths; }
    bool Unlocked() const { return unlocked; }
    ::PathType PathType() const { return pathType; }

    /// Registers the seats if the piece is ready for guests, and otherwise hides their paths.
    virtual void CheckIfAvailable();
    virtual void UnlockTable();
    virtual void SetAfterRepair();
    /// The piece is wrecked: its seats are withdrawn until it is repaired.
    void BlockTable();
    /// Grows the pools for the guests that the piece adds, once.
    void AddSpotsToPools();

protected:
    /// A table is ready once it has been placed, and no broken piece stands over it.
    virtual bool IsReadyForGuests() const;
    void RegisterSeats(::PathType type, int step, Seats& registered);
    void HidePaths();

    Ref<RestaurantDecorationController> controller;

private:
    ::PathType pathType = ::PathType::Normal;
    std::vector<Ref<PathToTable>> paths;
    Seats configuredPaths;
    bool unlocked = false;
    bool spotsAdded = false;
    Ref<GOPooler> pooler;
};

/// The main bar's stools, which are there once the bar is repaired.
class MainBarAvailability : public TableAvailability {
protected:
    bool IsReadyForGuests() const override;
};

/// The places at the conveyor belt, which are there once the belt is repaired, as its `BeltAnimationController` tells.
/// They belong to the special table on the same object.
class BeltAvailability : public TableAvailability {
public:
    void OnStart() override;
    void UnlockTable() override;
    void SetAfterRepair() override;

protected:
    bool IsReadyForGuests() const override;

private:
    Routine RegisterAfterTheOthers();
};

/// A piece of the self-service room. The room opens as a whole, once its counter and one table are repaired.
class SelfServiceTableAvailability : public TableAvailability {
public:
    static void Describe(Schema<SelfServiceTableAvailability>& s);

    void CheckIfAvailable() override;
    void UnlockTable() override;
    void SetAfterRepair() override;
    /// Opens the room if it is complete, and says whether it is.
    bool CheckIfAvailableRoom();

protected:
    bool IsReadyForGuests() const override;

private:
    /// Kept apart from `ConfiguredPaths`, so that neither dirt nor wreckers reach them.
    Seats selfServiceSeats;
    /// 0 for the counter, 1 for a table.
    int step = 0;
    bool repaired = false;
};
