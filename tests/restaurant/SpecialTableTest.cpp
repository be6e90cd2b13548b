#include "economy/currency/CurrencyController.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/tables/SpecialTable.h"

namespace {

TEST(SpecialTableShares, SplitsThePaymentAndNeverShowsMoreThanItsMaximum) {
    struct Case {
        int customers, coins, cash, served, coinsAfter, cashAfter;
    };
    for (const Case& c : {Case{5, 23, 2, 4, 16, 2}, Case{5, 23, 2, 5, 23, 2}, Case{5, 23, 2, 3, 12, 1},
                          Case{5, 10, 3, 4, 8, 3}, Case{5, 10, 3, 9, 10, 3}, Case{6, 60, 0, 2, 20, 0}}) {
        const auto shares = SpecialTableShares::For(c.customers, c.coins, c.cash);
        EXPECT_EQ(shares.CoinsAfter(c.served), c.coinsAfter) << c.customers << " " << c.served;
        EXPECT_EQ(shares.CashAfter(c.served), c.cashAfter) << c.customers << " " << c.served;
    }
}

/// Restaurant 1 with its conveyor belt, whose places come after the main bar's stools and table 10.
class BeltPlay : public RestaurantPlay {
protected:
    static constexpr std::string_view kServed = "Waves:R1_BeltCustomersServed";
    static constexpr int kSeatsBeforeBelt = 6;

    static SpecialTableBehaviour& Belt() { return *FindObjectOfType<SpecialTableBehaviour>(); }
    static bool BeltOffered() {
        const Seats& special = SeatList().SpecialPaths();
        return !special.empty() && std::ranges::find(SeatList().Paths(), special.front()) != SeatList().Paths().end();
    }
    /// Fills the other seats, then brings one guest to the belt.
    Customer SeatAtBelt() {
        for (int i = 0; i < kSeatsBeforeBelt; ++i) Bring();
        const Customer guest = Bring();
        EXPECT_EQ(guest->Path()->type, PathType::Special);
        return guest;
    }
    std::string Label(std::string_view path) { return game.See(path).text.value_or(""); }
};

TEST_F(BeltPlay, AGuestEatsWithoutOrderingAndAddsAShare) {
    OpenEmpty();
    const Customer guest = SeatAtBelt();
    const SeatRef seat = guest->Path();
    UntilState(guest, CustomerState::Sitting);
    game.Shot("/tmp/g/test_sit.png");
    EXPECT_FALSE(guest->Order());
    UntilState(guest, CustomerState::Eating, 10s);
    UntilState(guest, CustomerState::Exit, 10s);
    EXPECT_TRUE(seat->available);
    EXPECT_EQ(game.Var(kServed), "1");
}

}  // namespace
