#pragma once

#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "support/PlayTest.h"

/// Plays restaurant 1 on the shipped assets, after the tutorial.
class RestaurantPlay : public PlayTest {
protected:
    using Customer = Ref<CustomerController>;
    /// The saved variable that says that the player owns the ramen house.
    static constexpr std::string_view kOwnsRamenHouse = "13264faf-b17f-485b-9ae7-60e7c38fff53";

    /// Launches. A new save's first wave, one customer for each seat, then comes within a second.
    void Open();
    /// Launches, and calls that wave off, so that the test can bring whom it likes.
    void OpenEmpty();

    /// Brings one customer through the door, outside any wave.
    Customer Bring();
    /// The same, but returns once it has sat down. With a `dish`, such as "salmon_nigiri", it orders that.
    Customer Seat(std::string_view dish = {});
    /// Starts a wave of that many, as a rewarded ad does.
    void SendWave(int size);
    /// Returns the customers who wait for food, once there are that many.
    std::vector<Customer> UntilSeated(int count);
    void UntilOrderShows(Customer customer);
    void UntilState(Customer customer, CustomerState state, Driver::Duration limit = 20s);
    /// Until everyone has gone, and all their money is collected.
    void UntilEmpty();

    /// Taps its balloon.
    void TapOrder(Customer customer);
    /// A real tap on an object that has no path of its own to go by.
    void TapObject(const GameObject& object);
    /// Opens the kitchen, makes the dish of those ingredients, gives it to the first balloon and returns when the
    /// kitchen has closed, with the advert that follows it closed too.
    void CookAndServe(std::initializer_list<std::string_view> ingredients);
    /// Until the rating prompt that a moment of success asks for has opened.
    void UntilRatingAsked();
    /// Answers the opened rating prompt with "Later".
    void PutOffRating();
    /// Taps the hammer once it takes taps, and returns once the wipe into or out of decorating has gone.
    void ToggleDecorationMode();
    /// In decoration mode, opens a piece's store and buys the look in its cell `cell`: the first tap on the cell picks
    /// the look, the second buys it.
    void BuyLook(std::string_view piece, int cell);
    /// With the first star two points away and the coins for it, buys the second look of the first run's table in
    /// decoration mode, which completes the star; decoration mode stays open.
    void EarnFirstStarByTheTable();
    /// Goes to a restaurant (its scene, 1 or 2) by the menu's map, as a player does, and returns once its curtain has
    /// opened.
    void TravelToRestaurant(int scene);
    void TravelToRamenHouse() { TravelToRestaurant(2); }
    /// With restaurant 1's five stars, buys the ramen house with its main bar mended and its kitchen's lesson done,
    /// travels there and calls its waves off, so that the test can bring whom it likes.
    void EnterMendedRamenHouse();
    /// Waits for the overlay that introduces a customer at its first visit, and welcomes it.
    void MeetNewcomer();

    /// Left false, customers pay in coins and cash alone, as in a month without tokens, so that what they pay is exact.
    bool keepSeasonTokens = false;

    static CustomerManager& Customers() { return *KNGameManager::CustomerManager(); }
    static CustomersPathManager& SeatList() { return *Customers().PathManager(); }
    static bool InDecorationMode() { return DecorationMenu::IsModeOn(); }
    static bool InKitchen() { return KNGameManager::Instance()->IsCookingStationOn(); }
    int Coins() const { return std::stoi(game.Var("Currency:Currency_0_coins")); }
};
