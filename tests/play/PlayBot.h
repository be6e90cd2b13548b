#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/input/Key.h"
#include "support/PlayTest.h"

/// Plays the game as a player would, by looking at the screen and tapping: it follows the first run's hands, then
/// serves its guests, collects their money, repairs and buys with it, and comes back later for the next wave.
/// It reads only what the screen shows and acts only by taps, the back key and the clock.
class PlayBot : public PlayTest {
protected:
    /// What the bot measured when a star came.
    struct StarReached {
        int restaurant = 0;
        int stars = 0;
        double playedMinutes = 0;
        double awayHours = 0;
        int waves = 0;
        int earned = 0;
        int spent = 0;
    };

    static bool Has(const SeenObject& seen, std::string_view component) {
        return std::ranges::find(seen.components, component) != seen.components.end();
    }

    /// The number that a text shows, or -1 for one that shows none. Thousands are grouped, as in "10,400".
    static int NumberIn(const std::optional<std::string>& text) {
        if (!text) return -1;
        std::string digits;
        for (size_t i = 0; i < text->size(); ++i) {
            const char c = (*text)[i];
            const bool grouping = (c == ',' || c == '.') && !digits.empty() && i + 1 < text->size() &&
                                  std::isdigit(static_cast<unsigned char>((*text)[i + 1]));
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits += c;
            } else if (!digits.empty() && !grouping) {
                break;
            }
        }
        return digits.empty() ? -1 : std::stoi(digits);
    }

    void SetUp() override { PlayFirstRun(); }

    std::vector<SeenObject> seen;

    void LookAround() { seen = game.Look(); }

    const SeenObject* Find(const std::function<bool(const SeenObject&)>& wanted) const {
        for (const SeenObject& object : seen) {
            if (wanted(object)) return &object;
        }
        return nullptr;
    }

    const SeenObject* Tappable(std::string_view ending) const {
        return Find([&](const SeenObject& o) { return o.tappable && o.path.ends_with(ending); });
    }

    void Tap(const SeenObject& object) {
        game.Tap(object.rect.Center());
        ++taps;
    }

    void Pass(double seconds) {
        game.Wait(seconds);
        played += seconds;
    }

    // ---- what the screen says ----

    int Coins() const {
        const SeenObject* amount = Find([](const SeenObject& o) { return o.path == "Hud/CurrencyBar/Coins/Amount"; });
        return amount ? NumberIn(amount->text) : -1;
    }

    /// The stars that the rating panel shows earned, or -1 when it is out of sight.
    int Stars() const {
        int shown = 0;
        int unearned = 0;
        for (const SeenObject& o : seen) {
            if (!o.path.starts_with("Hud/Rating/Star")) continue;
            if (o.path.ends_with("/Unearned")) {
                ++unearned;
            } else if (o.path.find('/', 11) == std::string::npos) {
                ++shown;
            }
        }
        return shown == 0 ? -1 : shown - unearned;
    }

    std::string Points() const {
        const SeenObject* points = Find([](const SeenObject& o) { return o.path == "Hud/Rating/Points"; });
        return points && points->text ? *points->text : "";
    }

    // ---- what the player does ----

    /// Answers the questions that a first launch asks: the privacy notice, the age and the sign-in offer.
    void AnswerTheFirstQuestions() {
        game.Until([&] { return game.Sees("Panel/Body/Accept"); }, 20s);
        game.Tap("Panel/Body/Accept");
        game.UntilTappable("Keys/Key2", 5s);
        game.Tap("Keys/Key2");
        game.Tap("Keys/Key5");
        game.Tap("Keys/Ok");
        game.UntilTappable("Body/Refuse", 10s);
        game.Tap("Body/Refuse");
    }

    /// A line of dialogue, a hand of the tutorial, or a prompt that waits for its button.
    bool AnswerWhatAsks() {
        if (const SeenObject* say =
                Find([](const SeenObject& o) { return o.path == "SayDialog/Panel" && o.tappable; })) {
            Tap(*say);
            return true;
        }
        for (const SeenObject& o : seen) {
            if (Has(o, "HandOnTarget")) {
                Tap(o);
                return true;
            }
            // The idle step's hand stands in the world beside the guest: its fingertip is in its upper left.
            if (o.path.ends_with("IdleHand/Finger")) {
                game.Tap(o.rect.min + o.rect.size * Vec2{0.2f, 0.9f});
                return true;
            }
        }
        for (const std::string_view button :
             {"NewCustomer/Overlay/Panel/Ok", "Body/RemindMeLater", "CloseAd", "Overlay/Panel/Ok", "Panel/Continue"}) {
            if (const SeenObject* found = Tappable(button)) {
                Tap(*found);
                return true;
            }
        }
        return false;
    }

    /// Guests whose order has not been taken yet: their balloon shows a question mark.
    int GuestsAsking() const {
        return static_cast<int>(std::ranges::count_if(
            seen, [](const SeenObject& o) { return o.path.ends_with("/Balloon/Bubble/Contents/Question/Mark"); }));
    }

    /// When the chef is free and guests wait, cooks their orders in the kitchen: the ingredients that each balloon
    /// shows, in its order, then the board until the dish is done, then the dish to its balloon.
    bool Cook() {
        const SeenObject* chef = Find([](const SeenObject& o) { return o.tappable && Has(o, "ChefController"); });
        if (!kCooks || !chef || GuestsAsking() == 0) return false;
        // Its balloon shows a clock while it rests, and a knife once it is ready.
        if (Find([&](const SeenObject& o) { return o.path == chef->path + "/Alert/Body/Timer"; })) return false;
        Tap(*chef);
        Pass(1.5);
        for (double idle = 0, inKitchen = 0;; idle += kPause, inKitchen += kPause) {
            if (inKitchen > kLongestKitchen) throw DriverError("the kitchen did not close: " + Orders());
            LookAround();
            if (!Find([](const SeenObject& o) { return o.sprite == "kitchen/backdrop"; })) break;
            if (AnswerWhatAsks() || CookOneOrder()) {
                idle = 0;
                continue;
            }
            // An order that it cannot cook: the player leaves the kitchen by the back key.
            if (idle >= kPatience) {
                game.PressKey(Key::Escape);
                ++kitchensLeft;
                idle = 0;
            }
            Pass(kPause);
        }
        ++kitchenVisits;
        return true;
    }

    /// What the kitchen's balloons ask for, to say where it stuck.
    std::string Orders() const {
        std::string orders;
        for (const SeenObject& o : seen) {
            if (o.path.find("/Orders/") != std::string::npos && o.sprite) orders += o.path + "=" + *o.sprite + " ";
        }
        return orders.empty() ? "no orders" : orders;
    }

    /// Cooks the order of the first balloon that shows one; false when none does.
    bool CookOneOrder() {
        for (int balloon = 1; balloon <= 3; ++balloon) {
            const std::string order = fmt::format("/Orders/Balloon{}/Body/Order", balloon);
            const SeenObject* picture =
                Find([&](const SeenObject& o) { return o.path.ends_with(order + "/Picture") && o.sprite; });
            if (!picture) continue;
            const std::string kitchen = picture->path.substr(0, picture->path.find("/Orders/"));
            std::vector<const SeenObject*> needs;
            for (const SeenObject& o : seen) {
                if (o.path.find(order + "/Needs/") != std::string::npos) needs.push_back(&o);
            }
            std::ranges::sort(needs, {}, [](const SeenObject* o) { return o->rect.min.x; });
            for (const SeenObject* need : needs) {
                const std::string name = need->path.substr(need->path.rfind('/') + 1);
                const SeenObject* button =
                    Find([&](const SeenObject& o) { return o.tappable && o.path == kitchen + "/Buttons/" + name; });
                if (!button) return false;
                Tap(*button);
                Pass(0.2);
            }
            const SeenObject* station = Find([&](const SeenObject& o) { return o.path == kitchen + "/Station"; });
            const SeenObject* drop =
                Find([&](const SeenObject& o) { return o.path == fmt::format("{}/Drop{}", kitchen, balloon); });
            if (!station || !drop) return false;
            const Vec2 board = station->rect.Center();
            const Vec2 target = drop->rect.Center();
            const std::string dish = *picture->sprite;
            // The board takes a dozen taps or so; the dish then shows on it, ready to go.
            const auto ready = [&] {
                return Find([&](const SeenObject& o) { return o.path.starts_with(kitchen + "/DishHolder/"); });
            };
            bool done = false;
            for (int tap = 0; tap < kMostBoardTaps && !done; ++tap) {
                game.Tap(board);
                ++taps;
                Pass(0.15);
                if (tap >= kFewestBoardTaps) {
                    LookAround();
                    done = ready();
                }
            }
            if (!done) return false;
            game.Tap(target);
            ++taps;
            Pass(1);
            cooked.insert(dish);
            ++dishes;
            return true;
        }
        return false;
    }

    /// Collects the money on the tables and takes each waiting guest's order, all that one look shows.
    bool Serve() {
        bool acted = false;
        const int before = Coins();
        for (const SeenObject& o : seen) {
            if (o.tappable && Has(o, "CustomerTableCurrency")) {
                Tap(o);
                acted = true;
            }
        }
        if (acted) {
            Pass(0.3);
            LookAround();
            if (const int after = Coins(); after > before && before >= 0) earned += after - before;
        }
        for (const SeenObject& o : seen) {
            if (!o.tappable || !Has(o, "CustomerController")) continue;
            if (!Find([&](const SeenObject& b) { return b.path == o.path + "/Balloon"; })) continue;
            // One tap takes the order; the guest keeps the balloon until the dish comes.
            auto [last, isNew] = orderTaken.try_emplace(o.path, -1e9);
            if (played - last->second < kServing) continue;
            last->second = played;
            Tap(o);
            ++served;
            acted = true;
        }
        return acted;
    }

    bool Customers() const {
        return Find([](const SeenObject& o) { return Has(o, "CustomerController"); }) != nullptr;
    }

    bool Money() const {
        return Find([](const SeenObject& o) { return Has(o, "CustomerTableCurrency"); }) != nullptr;
    }

    /// Taps the promote button until it calls its guests, if it can.
    bool Promote() {
        const SeenObject* promote = Tappable("Hud/SafeArea/Promote");
        if (!promote) return false;
        for (int tap = 0; tap < 6; ++tap) {
            game.Tap(promote->rect.Center());
            ++taps;
            Pass(0.2);
        }
        return true;
    }

    /// Serves until the room is empty and its money collected.
    void ServeTheRoom() {
        for (double idle = 0; idle < kPatience; idle += kPause) {
            LookAround();
            if (AnswerWhatAsks() || Cook() || Serve()) idle = 0;
            if (!Customers() && !Money()) return;
            Pass(Customers() ? kPause : 2 * kPause);
        }
    }

    /// Repairs and buys what the coins allow, in decoration mode.
    void Shop() {
        LookAround();
        const SeenObject* hammer = Tappable("Decoration/Button");
        if (!hammer) return;
        Tap(*hammer);
        Pass(1.5);
        LookAround();
        // Repairs first: they open room for more guests.
        std::vector<std::string> broken;
        std::vector<std::string> pieces;
        for (const SeenObject& o : seen) {
            if (o.path.ends_with("/BrokenCanvas/RepairDisplay/Fill/Cost")) {
                const int cost = NumberIn(o.text);
                if (cost >= 0 && cost <= Coins()) broken.push_back(o.path.substr(0, o.path.find("/BrokenCanvas")));
            }
            if (o.path.ends_with("/Pointer/Body")) pieces.push_back(o.path.substr(0, o.path.find("/Pointer")));
        }
        for (const std::string& piece : broken) {
            LookAround();
            const int before = Coins();
            if (const SeenObject* target = Find([&](const SeenObject& o) { return o.path == piece; })) Tap(*target);
            Pass(1);
            AnswerAll();
            LookAround();
            if (const int after = Coins(); after < before) {
                spent += before - after;
                ++repairs;
            }
        }
        for (const std::string& piece : pieces) BuyFor(piece);
        LookAround();
        if (const SeenObject* out = Tappable("Decoration/Button")) Tap(*out);
        Pass(1.5);
    }

    void AnswerAll() {
        for (int i = 0; i < 40; ++i) {
            LookAround();
            if (!AnswerWhatAsks()) return;
            Pass(kPause);
        }
    }

    /// Opens a piece's variants and buys the cheapest one for coins that it can pay for.
    void BuyFor(const std::string& piece) {
        LookAround();
        const SeenObject* target = Find([&](const SeenObject& o) { return o.path == piece && o.tappable; });
        if (!target) return;
        Tap(*target);
        Pass(1);
        LookAround();
        const int coins = Coins();
        std::string best;
        int bestPrice = 0;
        for (const SeenObject& o : seen) {
            if (!o.path.ends_with("/Price/Coin") || o.sprite != "icons/coin") continue;
            const std::string cell = o.path.substr(0, o.path.size() - std::string_view("/Price/Coin").size());
            const SeenObject* amount = Find([&](const SeenObject& a) { return a.path == cell + "/Price/Amount"; });
            const int price = amount ? NumberIn(amount->text) : -1;
            if (price <= 0 || price > coins) continue;
            if (best.empty() || price < bestPrice) {
                best = cell;
                bestPrice = price;
            }
        }
        if (!best.empty()) {
            if (const SeenObject* cell = Find([&](const SeenObject& o) { return o.path == best; })) Tap(*cell);
            Pass(0.5);
            LookAround();
            if (const SeenObject* buy =
                    Find([&](const SeenObject& o) { return o.path == best + "/Buy" && o.tappable; })) {
                Tap(*buy);
                Pass(1);
                LookAround();
                if (Coins() <= coins - bestPrice) {
                    spent += bestPrice;
                    ++bought;
                }
            }
        }
        AnswerAll();
        LookAround();
        if (const SeenObject* close = Tappable("Panel/Close")) Tap(*close);
        Pass(1);
    }

    // ---- the side rooms, the map and the ramen house ----

    /// Looks into each side room by its arrow: buys a locked one for coins when its popup takes them, shops there, and
    /// comes back to the dining room by the arrow on the other side.
    void VisitSideRooms() {
        for (const auto& [there, back] : {std::pair{"LeftArrow", "RightArrow"}, std::pair{"RightArrow", "LeftArrow"}}) {
            LookAround();
            const SeenObject* arrow = Tappable(fmt::format("Hud/SafeArea/{}", there));
            if (!arrow) continue;
            Tap(*arrow);
            Pass(1.5);
            LookAround();
            if (Find([](const SeenObject& o) { return o.path.ends_with("Popup_Repair(Clone)/Panel/Close"); })) {
                BuySideRoom();
            } else {
                ++sideRoomVisits;
                Shop();
            }
            AnswerAll();
            LookAround();
            if (const SeenObject* home = Tappable(fmt::format("Hud/SafeArea/{}", back))) Tap(*home);
            Pass(1.5);
        }
    }

    /// In a locked room's popup: pays its coin price when the stars allow it and the coins cover it, else closes it.
    void BuySideRoom() {
        const std::string_view popup = "Popup_Repair(Clone)/Panel/";
        const SeenObject* purchase = Tappable(std::string(popup) + "Body/Purchase");
        const SeenObject* cost =
            Find([&](const SeenObject& o) { return o.path.ends_with(std::string(popup) + "Body/Purchase/Cost"); });
        const bool locked =
            Find([&](const SeenObject& o) { return o.path.ends_with(std::string(popup) + "Body/Purchase/Lock"); });
        const int price = cost ? NumberIn(cost->text) : -1;
        const int coins = Coins();
        if (purchase && !locked && price > 0 && price <= coins) {
            Tap(*purchase);
            Pass(2);
            LookAround();
            if (Coins() <= coins - price) {
                spent += price;
                ++sideRoomsOpened;
            }
        }
        AnswerAll();
        LookAround();
        if (const SeenObject* close = Tappable(std::string(popup) + "Close")) Tap(*close);
        Pass(1);
    }

    /// Opens the harbour map from the menu; false when it does not show.
    bool OpenMap() {
        LookAround();
        const SeenObject* menu = Tappable("Hud/SafeArea/MainButton");
        if (!menu) return false;
        Tap(*menu);
        Pass(1);
        LookAround();
        const SeenObject* map = Tappable("Menu/Map");
        if (!map) return false;
        Tap(*map);
        Pass(1.5);
        LookAround();
        return Tappable("Menu_Map/Panel/Close") != nullptr;
    }

    /// Travels by the map to a restaurant, buying it first when it is for sale and the coins cover its price. False
    /// when the map would not take the bot there.
    bool TravelTo(int wanted) {
        if (!OpenMap()) return false;
        const std::string item = fmt::format("Menu_Map/Panel/Body/Restaurant{}", wanted);
        if (const SeenObject* buy = Tappable(item + "/Buy")) {
            const SeenObject* cost = Find([&](const SeenObject& o) { return o.path.ends_with(item + "/Buy/Cost"); });
            const int price = cost ? NumberIn(cost->text) : -1;
            const int coins = Coins();
            if (price > 0 && price <= coins) {
                Tap(*buy);
                Pass(3);
                LookAround();
                if (Coins() <= coins - price) spent += price;
            }
        }
        LookAround();
        const bool locked = Find([&](const SeenObject& o) { return o.path == "Hub/Popups/" + item + "/Card/Lock"; });
        const SeenObject* card = Tappable(item + "/Card");
        if (locked || !card) {
            if (const SeenObject* close = Tappable("Menu_Map/Panel/Close")) Tap(*close);
            Pass(1);
            return false;
        }
        Tap(*card);
        // The curtain falls, the restaurant loads and the curtain rises.
        for (double waited = 0; waited < 30; waited += kPause) {
            Pass(kPause);
            LookAround();
            if (!Find([](const SeenObject& o) { return o.path.ends_with("Menu_Map"); }) &&
                Tappable("Hud/SafeArea/MainButton")) {
                break;
            }
        }
        if (restaurant != wanted) lastStars = 0;
        restaurant = wanted;
        orderTaken.clear();
        return true;
    }

    /// Leaves decoration mode when its button has gone: in the ramen house before its bar is mended, the bar is the
    /// one thing to do there, and tapping it when the coins fall short brings the button back.
    void LeaveDecorationMode() {
        LookAround();
        if (!Find([](const SeenObject& o) { return o.path.starts_with("Hud/SafeArea/Decoration/Categories/"); })) return;
        if (Tappable("Decoration/Button")) return;
        if (const SeenObject* bar = Find([](const SeenObject& o) {
                return o.tappable && o.path.ends_with("BrokenMainBar(Clone)/BrokenCanvas/RepairDisplay");
            })) {
            Tap(*bar);
            Pass(1);
        }
        AnswerAll();
        LookAround();
        if (const SeenObject* close = Tappable("Panel/Close")) Tap(*close);
        Pass(1);
        LookAround();
        if (const SeenObject* out = Tappable("Decoration/Button")) Tap(*out);
        Pass(1.5);
    }

    /// Serves until the room is empty and its money collected, or for a wave's length at most: guests who wait for a
    /// kitchen that the broken bar keeps shut stay in the room.
    void ServeRestaurantTwo() {
        const bool trace = std::getenv("PLAYTHROUGH_TRACE") != nullptr;
        for (double idle = 0, spell = 0; idle < kPatience && spell < kLongestServing; idle += kPause, spell += kPause) {
            LookAround();
            const bool asked = AnswerWhatAsks();
            const bool cooked = !asked && Cook();
            const bool served = !asked && !cooked && Serve();
            if (asked || cooked || served) idle = 0;
            if (trace && (asked || cooked)) fmt::print("  {:.0f} s: {}\n", played, asked ? "answered" : "cooked");
            if (!Customers() && !Money()) return;
            Pass(Customers() ? kPause : 2 * kPause);
        }
    }

    /// One visit to the ramen house: the same as in the first restaurant, and a look into its side rooms.
    void PlayVisitInRestaurantTwo() {
        ++waves;
        ServeRestaurantTwo();
        Promote();
        ServeRestaurantTwo();
        if (Coins() > coinsAtLastShop) {
            Shop();
            LeaveDecorationMode();
            VisitSideRooms();
        }
        NoteStars();
        coinsAtLastShop = Coins();
    }

    /// From a restaurant 1 with its five stars and the coins for the ramen house: buys it on the map, goes there, and
    /// plays visits until it has five stars, or `mostVisits` have passed.
    void PlayRestaurantTwo(int mostVisits) {
        ASSERT_TRUE(TravelTo(2)) << "the map did not take the bot to the ramen house";
        lastStars = 0;
        coinsAtLastShop = -1;
        const int firstVisit = waves;
        for (;;) {
            PlayVisitInRestaurantTwo();
            ASSERT_GE(std::stoi(game.Var("Currency:Currency_0_coins")), 0);
            if (std::getenv("PLAYTHROUGH_TRACE")) {
                fmt::print("restaurant 2, visit {}: {} coins, {} stars ({}), {} orders taken, {} dishes, {:.0f} s played\n",
                           waves, Coins(), lastStars, Points(), served, dishes, played);
                std::fflush(stdout);
            }
            if (lastStars >= 5 || waves - firstVisit >= mostVisits) break;
            game.Relaunch(5min);
            away += 300;
            UntilInGame();
            orderTaken.clear();
            Pass(2);
        }
    }

    void NoteStars() {
        LookAround();
        const int stars = Stars();
        if (stars <= lastStars) return;
        for (int star = lastStars + 1; star <= stars; ++star) {
            reached.push_back({restaurant, star, played / 60, away / 3600, waves, earned, spent});
        }
        lastStars = stars;
    }

    void Report() const {
        fmt::print(
            "playthrough: {:.0f} min played, {:.1f} h away, {} visits, {} orders taken in the room, {} dishes "
            "cooked in {} kitchen visits ({} left by the back key; {} recipes: {}), {} taps, {} repairs, {} bought\n",
            played / 60, away / 3600, waves, served, dishes, kitchenVisits, kitchensLeft, cooked.size(),
            fmt::join(cooked, " "), taps, repairs, bought);
        for (const StarReached& star : reached) {
            fmt::print(
                "  restaurant {} star {}: at {:.0f} min played and {:.1f} h away, wave {}, earned {}, spent {}\n",
                star.restaurant, star.stars, star.playedMinutes, star.awayHours, star.waves, star.earned, star.spent);
        }
    }

    static constexpr double kPause = 1;
    /// Cooking is left to PLAYTHROUGH_COOK for now: a kitchen whose last orders need an ingredient that has run out
    /// keeps the bot there (findings in docs/qa.md).
    static inline const bool kCooks = std::getenv("PLAYTHROUGH_COOK") != nullptr;
    static constexpr int kFewestBoardTaps = 8;
    static constexpr double kLongestKitchen = 180;
    static constexpr double kLongestServing = 300;
    static constexpr int kMostBoardTaps = 30;
    /// How long the bot waits for something to do before it leaves.
    static constexpr double kPatience = 20;
    /// How long a guest takes to be served once its order is taken.
    static constexpr double kServing = 12;
    std::map<std::string, double> orderTaken;
    double played = 0;
    double away = 0;
    int waves = 0;
    int served = 0;
    int taps = 0;
    int repairs = 0;
    int bought = 0;
    int earned = 0;
    int spent = 0;
    int lastStars = 0;
    /// The restaurant that the bot plays in, as the map took it there.
    int restaurant = 1;
    int sideRoomsOpened = 0;
    int sideRoomVisits = 0;
    int kitchenVisits = 0;
    int kitchensLeft = 0;
    int dishes = 0;
    std::set<std::string> cooked;
    int coinsAtLastShop = -1;
    std::vector<StarReached> reached;
};
