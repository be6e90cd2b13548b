/*
 * Tests the seat registry and the curve functions by themselves, without a running game. Seats are
 * added straight to the registry, then their state is changed through the shared entries and the
 * registry is asked again.
 */
#include <gmock/gmock.h>

#include "restaurant/movement/BasicSplineMovement.h"
#include "restaurant/seats/CustomersPathManager.h"

using testing::ElementsAre;

namespace {

class SeatRegistry : public testing::Test {
protected:
    // The seats have no path object, as these tests need just type, step and state.
    SeatRef Add(PathType type, int step = 0) { return seats.GetAvailableTablePath({}, type, step); }

    CustomersPathManager seats;
};

TEST_F(SeatRegistry, OffersTheFirstSeatThatIsFreeAndClean) {
    const SeatRef stool = Add(PathType::Other);
    const SeatRef chair = Add(PathType::Normal);
    // Indexes count seats of all types: the stool is 0, the chair 1.
    EXPECT_EQ(seats.GetAvailableSeatPathIdx(), 0);
    EXPECT_EQ(seats.GetAvailableNormalSeatIdx(), 1);
    EXPECT_THAT(seats.GetAvailablePathsListByType(PathType::Normal), ElementsAre(chair));

    // A dirty seat is not offered, but nobody sits there, so the restaurant still counts as empty.
    chair->status = PathStatus::Dirty;
    EXPECT_EQ(seats.GetAvailableNormalSeatIdx(), -1);
    EXPECT_TRUE(seats.CheckIfRestaurantEmpty());

    stool->available = false;
    EXPECT_EQ(seats.GetAvailableSeatPathIdx(), -1);
    EXPECT_EQ(seats.GetAvailablePathsCount(), 0);
    EXPECT_FALSE(seats.CheckIfRestaurantEmpty());
}

TEST_F(SeatRegistry, SelfServiceSeatsWaitForTheCounterAndAreListedOnce) {
    const SeatRef early = Add(PathType::SelfService, 1);
    EXPECT_EQ(seats.GetAvailablePathsCount(), 0);

    const SeatRef counter = Add(PathType::SelfService, 0);
    const SeatRef late = Add(PathType::SelfService, 1);
    // The counter goes in front of the step 1 seat that was added before it, and neither call
    // lists that seat twice.
    EXPECT_THAT(seats.Paths(), ElementsAre(counter, early, late));

    counter->available = false;
    EXPECT_EQ(seats.GetAvailableSeatPathIdx(), -1) << "nobody walks in to an eating seat";
    EXPECT_EQ(seats.GetAvailableSeatPathIdx(PathType::SelfService, 1), 1);
}

// Switching a group back on appends it, so the belt moves from first to last and indexes change.
TEST_F(SeatRegistry, AWithdrawnGroupComesBackAtTheEnd) {
    const SeatRef belt = Add(PathType::Special);
    const SeatRef chair = Add(PathType::Normal);
    seats.ToggleCustomPaths(false, seats.SpecialPaths());
    EXPECT_THAT(seats.Paths(), ElementsAre(chair));
    seats.ToggleCustomPaths(true, seats.SpecialPaths());
    EXPECT_THAT(seats.Paths(), ElementsAre(chair, belt));
}

TEST(Spline, BendsTowardsItsHandlesAndStopsAtItsEnd) {
    // Halfway, the weights are 1/4, 1/2, 1/4: y = 8 / 2 = 4. For the cubic they are 1/8, 3/8, 3/8,
    // 1/8: y = 3 + 3 = 6.
    EXPECT_EQ(BasicSplineMovement::QuadraticLerp({0, 0}, {4, 8}, {8, 0}, 0.5f), Vec2(4, 4));
    EXPECT_EQ(BasicSplineMovement::CubicLerp({0, 0}, {0, 8}, {8, 8}, {8, 0}, 0.5f), Vec2(4, 6));
    // Progress beyond 1 is held at the end point.
    EXPECT_EQ(BasicSplineMovement::CubicLerp({0, 0}, {0, 8}, {8, 8}, {8, 0}, 1.3f), Vec2(8, 0));
}

}  // namespace
