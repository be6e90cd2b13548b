/*
 * Checks which guests the ramen house's stars and points bring, and how they are met, served and
 * listed in the album. The fixture writes the saved progress first, then travels there and clears
 * the room, so each test starts from known stars with nobody seated. In the saved guest variables
 * "0" stands for not yet due, "1" for due but not met and "2" for met. The last test runs the
 * content check on made-up guests instead of playing.
 */
#include "economy/rating/RatingManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/widgets/Text.h"
#include "meta/catalogue/PopupClientsManager.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/customers/TappableCustomers.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/CollectCurrency.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/decoration/DecorationItemManager.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The key of a saved variable, which is set to "True" on entering so that the bar counts as
// mended.
constexpr std::string_view kRamenBarRepaired = "14053c60-e9b3-4d34-ad1f-c25509c6ebc8";

/// The ramen house with its bar mended, entered by the map, and the guests that its stars bring.
class RamenGuestsPlay : public RestaurantPlay {
protected:
    /// `rating` stars, and `points` into the next one, as the ramen house's stars would leave them; the guests in `met`
    /// have been before. The first wave is sent home; with `welcome`, after its newcomer has been introduced.
    void EnterRamenHouse(int rating, int points, bool welcome, std::initializer_list<std::string_view> met = {}) {
        // All saved values have to be written before the journey, so that the ramen house opens
        // with them.
        OpenEmpty();
        for (const std::string_view guest : met) game.SetVar(fmt::format("Customers:{}", guest), "2");
        game.SetVar("Ratings:R1_Rating", "5");
        game.SetVar(kOwnsRamenHouse, "1");
        game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
        game.SetVar(std::string(kRamenBarRepaired), "True");
        // Its kitchen has been taught too, so that its guests' orders can be taken in the room.
        game.SetVar("TutorialsExtras:R2_KitchenTutorialComplete", "True");
        game.SetVar("Ratings:R2_Rating", std::to_string(rating));
        game.SetVar("Ratings:R2_CurrentPoints", std::to_string(points));
        TravelToRamenHouse();
        if (welcome) MeetNewcomer();
        game.Wait(2s);
        // Without this a later wave could mix its customers with those the test brings. The reset
        // then empties the seats, and without scrap spots payments are not lowered.
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
        KNGameManager::IdleManager()->Scraps()->SetSpots({});
    }

    // Adds both currencies, because a guest may pay in either. The cash variable must hold a
    // number, or std::stoi throws.
    int Money() const { return Coins() + std::stoi(game.Var("Currency:Currency_1_cash")); }

    /// The names of the guests that the stars have queued, in the order in which they will come.
    static std::vector<std::string> Queued() {
        std::vector<std::string> names;
        // The objects are copies of templates, so their names end in "(Clone)".
        for (const Customer& guest : Customers().customersSetToAppear) names.push_back(guest->Owner().Name());
        return names;
    }

    /// The album's labels in a tab of the ramen house, in the order shown; a locked guest shows as "-".
    std::vector<std::string> AlbumTab(std::string_view tab) {
        // Tapped just when the menu is closed, so that the album can be read several times in one
        // test.
        if (!KNGameManager::MainHud()->IsMainButtonOpen()) {
            game.Tap("MainButton");
            // Slightly longer than the lock, so that the next tap comes after it has ended.
            game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        }
        game.Tap("Menu/Guests");
        game.Wait(0.6);
        game.Tap(fmt::format("Tabs/{}", tab));
        game.Wait(0.3);
        std::vector<Ref<DecorationItemManager>> rows;
        for (const Ref<DecorationItemManager>& row : FindObjectOfType<PopupClientsManager>()->Rows()) {
            // Inactive rows are not on show in the chosen tab and would add false labels.
            if (row->Owner().ActiveSelf()) rows.push_back(row);
        }
        // Rows() need not follow the screen, so the order comes from each row's place among its
        // siblings.
        std::ranges::sort(rows, {}, [](const Ref<DecorationItemManager>& row) { return row->Owner().SiblingIndex(); });
        std::vector<std::string> labels;
        labels.reserve(rows.size());
        for (const Ref<DecorationItemManager>& row : rows) {
            // For an unlocked guest, the text where a price could stand holds the name.
            labels.push_back(row->Lock()->ActiveSelf() ? "-" : row->PriceText()->text);
        }
        // Closes the album again, so that the next call and the game itself find the room in
        // front.
        game.Tap("Panel/Close");
        game.Wait(0.6);
        return labels;
    }
};

TEST_F(RamenGuestsPlay, ItsFirstStarsGuestIsIntroducedInTheFirstWaveAndTheNextWaitsItsTurn) {
    // One point short of the 15 that the slow guest needs, so that one must stay away.
    EnterRamenHouse(1, 14, /*welcome=*/true);
    EXPECT_EQ(game.Var("Customers:Customers_204_smudge"), "2") << "the first star's guest came, and was met";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Nell(Clone)"})) << "one newcomer a wave";
    EXPECT_EQ(game.Var("Customers:Customers_205_nell"), "1");
    EXPECT_EQ(game.Var("Customers:Customers_209_lull"), "0") << "the slow one waits for 15 points";
    EXPECT_EQ(game.Var("Customers:Customers_210_brine"), "0") << "the third star's";
    EXPECT_EQ(AlbumTab("Special"), (std::vector<std::string>{"Smudge", "-", "-"}));
    EXPECT_EQ(AlbumTab("Normal"), (std::vector<std::string>{"Bao", "Juniper", "Ollie", "Purl"}));
}

TEST_F(RamenGuestsPlay, ItsSlowGuestComesAtItsPointsOrdersRamenEatsSlowlyPaysAndLeavesNoSeatTaken) {
    // Both guests of the first star have been met already, so nobody is queued until the fifteenth
    // point.
    EnterRamenHouse(1, 14, /*welcome=*/false, {"Customers_204_smudge", "Customers_205_nell"});
    EXPECT_THAT(Queued(), testing::IsEmpty());
    // The 100 passed in are not 100 points: the count goes from 14 to 15, just enough for the slow
    // guest.
    KNGameManager::Rating()->AddPointsFromDecoPack(100);
    EXPECT_EQ(game.Var("Ratings:R2_CurrentPoints"), "15");
    EXPECT_EQ(game.Var("Customers:Customers_209_lull"), "1");
    ASSERT_EQ(Queued(), (std::vector<std::string>{"Lull(Clone)"}));

    // A wave introduces one newcomer at most, so the mark is cleared to let this one be
    // introduced.
    KNGameManager::SessionManager()->CurrentSessionData()->SetNewClientAppeared(false);
    const int money = Money();
    // The queued guest comes first, which the name check confirms before anything else relies on
    // it.
    const Customer guest = Seat("miso_normal");
    ASSERT_EQ(guest->Owner().Name(), "Lull(Clone)");
    MeetNewcomer();
    EXPECT_EQ(game.Var("Customers:Customers_209_lull"), "2");

    const auto slow = guest->GetComponent<SlowCustomerController>();
    ASSERT_TRUE(slow);
    UntilOrderShows(guest);
    CookAndServe({"miso_broth", "Noodle"});
    UntilState(guest, CustomerState::Eating, 20s);
    // Five taps must take more than 0.9 s off what is left of the meal, yet not end it.
    const float before = slow->SecondsLeft();
    for (int tap = 0; tap < 5; ++tap) TapObject(guest->Owner());
    EXPECT_LT(slow->SecondsLeft(), before - 0.9f) << "taps hurry it along";
    EXPECT_EQ(guest->State(), CustomerState::Eating);
    UntilState(guest, CustomerState::Exit, 12s);
    // The money may appear somewhat after the guest has got up, so it is waited for before the
    // tap.
    game.Until([] { return static_cast<bool>(FindObjectOfType<CustomerTableCurrency>()); }, 5s);
    TapObject(FindObjectOfType<CustomerTableCurrency>()->Owner());
    UntilEmpty();
    EXPECT_GT(Money(), money) << "it pays when it leaves, in coins or, being no regular, perhaps in cash";
    EXPECT_TRUE(SeatList().CheckIfRestaurantEmpty());

    EXPECT_EQ(AlbumTab("Bad"), (std::vector<std::string>{"Lull", "-", "-"}));
}

TEST_F(RamenGuestsPlay, TheCheckFindsAGuestWhomTheAlbumWouldNeverCountAsMet) {
    // Builds a template that differs from the others in its variable alone, so that a reported
    // problem can come from nothing else. The doubled braces are fmt's way of writing single ones.
    const auto guest = [](std::string_view variable) {
        return fmt::format(
            R"({{ "extends": "Customers/Slow", "with": {{ "character": "Lull", "name": "lull", "variable": "{}" }} }})",
            variable);
    };
    // This one counts its own guest and must not be reported; it shows that the check does not
    // simply complain about each template.
    AddAsset("templates/Test/Counted.json", guest("Customers:Customers_209_lull"));
    AddAsset("templates/Test/SomeoneElse.json", guest("Customers:Customers_9_mosey"));
    AddAsset("templates/Test/Nobody.json", guest("Currency:Currency_0_coins"));
    ContentCheck::Result result;
    // Registered before Launch and run during it. The lambda fills `result` by reference, so the
    // variable has to outlive the launch.
    BeforeStart([&] { result = ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly); });
    Launch("Empty");
    // Both parts must stand in the same message, so a problem of another file or another kind does
    // not match.
    const auto miscounted = [](std::string_view file) {
        return Contains(AllOf(HasSubstr(file), HasSubstr("counts no guest \"Customer_Lull\" of the album")));
    };
    EXPECT_THAT(result.problems, miscounted("Test/SomeoneElse.json")) << "another guest's count";
    EXPECT_THAT(result.problems, miscounted("Test/Nobody.json")) << "no guest's count at all";
    EXPECT_THAT(result.problems, Not(miscounted("Test/Counted.json")));
    game.TakeFaults();
}

}  // namespace
