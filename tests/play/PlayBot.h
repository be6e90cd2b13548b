#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/input/Key.h"
#include "support/PlayTest.h"
#include "support/ShippedAssets.h"

/// Plays the game as a player would, by looking at the screen and tapping: it follows the first run's hands, then
/// serves its guests, collects their money, repairs and buys with it, and comes back later for the next wave.
/// It reads only what the screen shows and acts only by taps, the back key and the clock.
class PlayBot : public PlayTest {
public:
    /// How far a leg goes: stars in the restaurant, and at least so many visits; it fails after `limit` visits.
    struct Goal {
        int stars = 0;
        int visits = 0;
        int limit = 0;
        /// Also plays on until every recipe of the restaurant has been cooked.
        bool everyRecipe = false;
    };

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

    /// The number that a text shows, or -1 for one that shows none.
    static int NumberIn(const std::optional<std::string>& text) {
        if (!text) return -1;
        std::string digits;
        for (std::size_t i = 0; i < text->size(); ++i) {
            const auto digit = [&](std::size_t at) {
                return at < text->size() && std::isdigit(static_cast<unsigned char>((*text)[at]));
            };
            if (digit(i)) {
                digits += (*text)[i];
            } else if (digits.empty()) {
                continue;
            } else if (((*text)[i] != ',' && (*text)[i] != '.') || !digit(i + 1)) {
                // A separator of thousands ("1,165") stands between digits; anything else ends the number.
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
        // A new guest's welcome stands over the whole screen, over a hand that points at the promote button too.
        if (const SeenObject* welcome = Tappable("NewCustomer/Overlay/Panel/Ok")) {
            Tap(*welcome);
            return true;
        }
        for (const SeenObject& o : seen) {
            // A hand's mask is open where it points.
            if (Has(o, "Cutout")) {
                Tap(o);
                return true;
            }
            // The idle step's hand stands in the world beside the guest: its fingertip is in its upper left.
            if (o.path.ends_with("IdleHand/Finger")) {
                game.Tap(o.rect.min + o.rect.size * Vec2{0.2f, 0.9f});
                return true;
            }
        }
        if (ChooseInMenu()) return true;
        // A video that pays for something is watched to its end, when it says so, and then closed.
        if (videoWanted && Find([](const SeenObject& o) { return o.path.ends_with("/CloseAd"); }) &&
            !Find([](const SeenObject& o) { return o.path.ends_with("/Earned"); }))
            return true;
        for (const std::string_view button :
             {"NewCustomer/Overlay/Panel/Ok", "Body/RemindMeLater", "CloseAd", "Overlay/Panel/Ok", "Panel/Continue",
              "Postcard(Clone)/Panel/Body/Accept"}) {
            if (const SeenObject* found = Tappable(button)) {
                Tap(*found);
                return true;
            }
        }
        return false;
    }

    /// A menu of the dialogue. From a visitor who brings an ingredient, the video that pays for it: an ingredient
    /// comes no other way, and without it its recipes are never ordered. Otherwise the first option that costs
    /// nothing and plays no video, else the last, which leaves.
    bool ChooseInMenu() {
        std::vector<const SeenObject*> options;
        for (const SeenObject& o : seen) {
            if (o.tappable && Has(o, "MenuDialogButton")) options.push_back(&o);
        }
        if (options.empty()) return false;
        const auto priced = [&](const SeenObject* option) {
            return Find([&](const SeenObject& a) {
                       return a.path.starts_with(option->path + "/Ammount/") && a.text && NumberIn(a.text) > 0;
                   }) != nullptr;
        };
        const auto video = [&](const SeenObject* option) {
            return Find([&](const SeenObject& a) {
                       return a.path == option->path + "/Icon" && a.sprite == "icons/video";
                   }) != nullptr;
        };
        const SeenObject* chosen = options.back();
        if (const auto watch = std::ranges::find_if(options, video); talkingToASeller && watch != options.end()) {
            chosen = *watch;
            videoWanted = true;
            ++videosWatched;
        } else if (const auto free =
                       std::ranges::find_if(options, [&](const SeenObject* o) { return !priced(o) && !video(o); });
                   free != options.end()) {
            chosen = *free;
        }
        if (std::getenv("PLAYTHROUGH_TRACE")) {
            for (const SeenObject* option : options) {
                const SeenObject* label =
                    Find([&](const SeenObject& l) { return l.path == option->path + "/Label" && l.text; });
                fmt::print("  {} {}\n", option == chosen ? "chose" : "     ", label ? *label->text : option->path);
            }
        }
        Tap(*chosen);
        ++menusAnswered;
        return true;
    }

    /// Speaks with whoever waits under a bubble: a visitor's chat mark, an employee's dots (its introduction or a
    /// story), and answers the dialogue through to its end.
    bool Talk(bool onlySellers = false) {
        LookAround();
        std::vector<std::string> waiting;
        for (const SeenObject& o : seen) {
            for (const std::string_view mark : {"/ChatMark", "/Alert/Body/Dots"}) {
                if (o.path.ends_with(mark)) waiting.push_back(o.path.substr(0, o.path.size() - mark.size()));
            }
        }
        for (const std::string& who : waiting) {
            const SeenObject* character = Find([&](const SeenObject& o) { return o.path == who && o.tappable; });
            // Once a visit: a visitor who only sells keeps its mark while it stays.
            if (!character || talkedThisVisit.contains(who)) continue;
            const std::string name = who.substr(who.rfind('/') + 1);
            talkingToASeller = std::ranges::any_of(
                IngredientSellers(), [&](const std::string& seller) { return name == seller + "(Clone)"; });
            if (onlySellers && !talkingToASeller) continue;
            talkedThisVisit.insert(who);
            Tap(*character);
            Pass(1);
            AnswerAll();
            talkingToASeller = false;
            videoWanted = false;
            talks.insert(who.substr(who.rfind('/') + 1));
            return true;
        }
        return false;
    }

    /// The recipes of each restaurant's menu, the sushi bar's first, with their ingredients, as the recipe book shows
    /// them: the recipe tables' ingredients.
    static const std::array<std::map<std::string, std::vector<std::string>>, 2>& Menus() {
        static const std::array<std::map<std::string, std::vector<std::string>>, 2> menus = [] {
            std::array<std::map<std::string, std::vector<std::string>>, 2> found;
            const std::array<const char*, 2> tables{"tables/Recipes/Sushi.json", "tables/Recipes/Ramen.json"};
            for (std::size_t menu = 0; menu < tables.size(); ++menu) {
                const Json recipes = ReadShippedTable(tables[menu]);
                for (const Json& recipe : recipes["assets"].Items()) {
                    std::vector<std::string>& made = found[menu][recipe["name"].AsString()];
                    if (const Json* ingredients = recipe.Find("ingredients")) {
                        for (const Json& ingredient : ingredients->Items()) made.push_back(ingredient.AsString());
                    }
                }
                if (found[menu].empty()) throw DriverError(fmt::format("{} lists no recipe", tables[menu]));
            }
            return found;
        }();
        return menus;
    }

    /// The recipes of a restaurant's menu that the bot has not cooked yet.
    std::vector<std::string> Uncooked(int restaurantNumber) const {
        std::vector<std::string> left;
        for (const auto& [recipe, needs] : Menus().at(restaurantNumber - 1)) {
            if (!cooked.contains(recipe)) left.push_back(recipe);
        }
        return left;
    }

    /// Whether the kitchen has shown every ingredient of a recipe's row, whose icon is "food/NAME_icon", unlocked.
    bool CanCook(const std::string& row) const {
        const SeenObject* icon = Find([&](const SeenObject& o) { return o.path == row + "/Icon" && o.sprite; });
        if (!icon || !icon->sprite->starts_with("food/") || !icon->sprite->ends_with("_icon")) return true;
        const std::string name = icon->sprite->substr(5, icon->sprite->size() - 10);
        const auto& menu = Menus().at(restaurant - 1);
        const auto needs = menu.find(name);
        return needs == menu.end() ||
               std::ranges::all_of(needs->second, [&](const std::string& need) { return pantry.contains(need); });
    }

    /// The visitors who bring ingredients, by their objects' names, as the visitor tables list them.
    static const std::vector<std::string>& IngredientSellers() {
        static const std::vector<std::string> sellers = [] {
            std::vector<std::string> found;
            for (const char* table :
                 {"tables/Activities/Scene1/Visitors.json", "tables/Activities/Scene2/Visitors.json"}) {
                std::istringstream file(ReadShippedAsset(table));
                for (std::string line; std::getline(file, line);) {
                    const std::size_t flowchart = line.find(R"("flowchart": ")");
                    if (flowchart == std::string::npos || line.find(R"("kind": "Ingredient")") == std::string::npos)
                        continue;
                    const std::size_t from = flowchart + std::string_view(R"("flowchart": ")").size();
                    found.push_back(line.substr(from, line.find('"', from) - from));
                }
            }
            if (found.empty()) throw DriverError("the visitor tables name no one who brings ingredients");
            return found;
        }();
        return sellers;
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
        if (!chef || GuestsAsking() + askingBeside == 0) return false;
        // Its balloon shows a clock while it rests, and a knife once it is ready.
        if (Find([&](const SeenObject& o) { return o.path == chef->path + "/Alert/Body/Timer"; })) return false;
        Tap(*chef);
        WorkInTheKitchen();
        askingBeside = 0;
        return true;
    }

    /// In the kitchen that the chef has opened: cooks what its balloons ask for until it closes.
    void WorkInTheKitchen() {
        Pass(1.5);
        for (double inKitchen = 0;; inKitchen += kKitchenPause) {
            if (inKitchen > kLongestKitchen) throw DriverError("the kitchen did not close: " + Orders());
            LookAround();
            if (!Find([](const SeenObject& o) { return o.sprite == "kitchen/backdrop"; })) break;
            NotePantry();
            if (AnswerWhatAsks() || CookOneOrder()) continue;
            // The balloons come and go, and an empty button refills, in a few seconds.
            Pass(kKitchenPause);
        }
        ++kitchenVisits;
    }

    /// The ingredients whose buttons the kitchen shows unlocked.
    void NotePantry() {
        for (const SeenObject& o : seen) {
            const std::size_t at = o.path.find("/Buttons/");
            if (at == std::string::npos || o.path.find('/', at + 9) != std::string::npos) continue;
            if (!Find([&](const SeenObject& l) { return l.path == o.path + "/Tray/Locked"; }))
                pantry.insert(o.path.substr(at + 9));
        }
    }

    /// What the kitchen's balloons ask for, to say where it stuck.
    std::string Orders() const {
        std::string orders;
        for (const SeenObject& o : seen) {
            if (o.path.find("/Orders/") != std::string::npos && o.sprite) orders += o.path + "=" + *o.sprite + " ";
        }
        return orders.empty() ? "no orders" : orders;
    }

    /// The layers on the board, from the bottom up, by the ingredient each shows ("food/rice_layer" is rice).
    /// Every layer on the board or in the bowl, the ramen house's toppings around it too, in no order.
    std::vector<std::string> InTheBowl(const std::string& kitchen) const {
        std::vector<std::string> layers;
        for (const SeenObject& o : seen) {
            if (!o.path.starts_with(kitchen + "/Station/") || !o.sprite || !o.sprite->ends_with("_layer")) continue;
            const std::size_t from = o.sprite->rfind('/') + 1;
            layers.push_back(o.sprite->substr(from, o.sprite->size() - from - std::string_view("_layer").size()));
        }
        std::ranges::sort(layers);
        return layers;
    }

    /// Whether the board holds what was tapped for an order. The sushi board stacks it from the bottom up; the ramen
    /// bowl takes broth, noodles and spice in one place and the toppings around them, so there what is in it counts.
    bool PileMatches(const std::string& kitchen, std::vector<std::string> names) const {
        if (kitchen.ends_with("Ramen(Clone)")) {
            std::ranges::sort(names);
            return InTheBowl(kitchen) == names;
        }
        // The bases stack in their order; the extras go on in any.
        const auto split = [](std::vector<std::string> layers) {
            std::vector<std::string> extras;
            std::erase_if(layers, [&](const std::string& layer) {
                if (!Extras().contains(layer)) return false;
                extras.push_back(layer);
                return true;
            });
            std::ranges::sort(extras);
            return std::pair{layers, extras};
        };
        // An extra may lie beside the pile rather than on it.
        return split(Pile(kitchen)).first == split(names).first &&
               split(InTheBowl(kitchen)).second == split(names).second;
    }

    /// The ingredients that top a dish rather than stack in it.
    static const std::set<std::string>& Extras() {
        static const std::set<std::string> extras = [] {
            std::set<std::string> found;
            for (const char* table : {"tables/Recipes/IngredientsR1.json", "tables/Recipes/IngredientsR2.json"}) {
                const Json ingredients = ReadShippedTable(table)["ingredients"];
                if (ingredients.Items().empty()) throw DriverError(fmt::format("{} lists no ingredient", table));
                for (const Json& ingredient : ingredients.Items()) {
                    const Json* type = ingredient.Find("type");
                    if (type && type->AsString() == "Extra") found.insert(ingredient["name"].AsString());
                }
            }
            return found;
        }();
        return extras;
    }

    std::vector<std::string> Pile(const std::string& kitchen) const {
        std::vector<const SeenObject*> layers;
        for (const SeenObject& o : seen) {
            if (o.path.starts_with(kitchen + "/Station/Pile/") && o.sprite && o.sprite->ends_with("_layer"))
                layers.push_back(&o);
        }
        std::ranges::sort(layers, {}, [](const SeenObject* o) { return o->rect.min.y; });
        std::vector<std::string> pile;
        for (const SeenObject* layer : layers) {
            const std::string& sprite = *layer->sprite;
            const std::size_t from = sprite.rfind('/') + 1;
            pile.push_back(sprite.substr(from, sprite.size() - from - std::string_view("_layer").size()));
        }
        return pile;
    }

    /// Cooks the order of the first balloon whose ingredients are all ready; false when none can be cooked now.
    bool CookOneOrder() {  // NOLINT(readability-function-size): a visit's steps, in the order that a player takes them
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
            std::vector<std::string> names;
            std::vector<Vec2> buttons;
            for (const SeenObject* need : needs) {
                names.push_back(need->path.substr(need->path.rfind('/') + 1));
                // A button that cools down after its last portion takes no taps until it refills.
                const SeenObject* button = Find(
                    [&](const SeenObject& o) { return o.tappable && o.path == kitchen + "/Buttons/" + names.back(); });
                if (!button) break;
                buttons.push_back(button->rect.Center());
            }
            if (buttons.size() != names.size()) {
                // A locked button stays locked: the order cannot be cooked in this visit at all.
                const std::string& missing = names[buttons.size()];
                if (Find([&](const SeenObject& o) {
                        return o.path == fmt::format("{}/Buttons/{}/Tray/Locked", kitchen, missing);
                    }))
                    uncookable.insert(picture->sprite->substr(picture->sprite->rfind('/') + 1) + " without " + missing);
                continue;
            }
            const SeenObject* station = Find([&](const SeenObject& o) { return o.path == kitchen + "/Station"; });
            const SeenObject* drop =
                Find([&](const SeenObject& o) { return o.path == fmt::format("{}/Drop{}", kitchen, balloon); });
            if (!station || !drop) return false;
            const Vec2 board = station->rect.Center();
            const Vec2 target = drop->rect.Center();
            const std::string dish = *picture->sprite;
            // What is left on the board from a dish that could not be finished goes to the trash first.
            if (!InTheBowl(kitchen).empty() && !ThrowAway(kitchen)) return false;
            for (const Vec2& button : buttons) {
                game.Tap(button);
                ++taps;
                Pass(kTapGap);
            }
            LookAround();
            if (!PileMatches(kitchen, names)) {
                ThrowAway(kitchen);
                return false;
            }
            // The board takes a dozen taps or so; the dish then shows on it, ready to go.
            const auto ready = [&] {
                return Find([&](const SeenObject& o) { return o.path.starts_with(kitchen + "/DishHolder/"); });
            };
            bool done = false;
            for (int tap = 0; tap < kMostBoardTaps && !done; ++tap) {
                game.Tap(board);
                ++taps;
                Pass(kTapGap);
                if (tap >= kFewestBoardTaps) {
                    LookAround();
                    done = ready();
                }
            }
            if (!done) return false;
            Listen();
            game.Tap(target);
            ++taps;
            Pass(1);
            const std::string recipe = dish.substr(dish.rfind('/') + 1);
            cooked.insert(recipe);
            if (ServedRight(Listen())) servedRight.insert(recipe);
            ++dishes;
            return true;
        }
        return false;
    }

    /// Whether the game answered a dish with the sound of an order served right, and not with that of a wrong one.
    static bool ServedRight(const std::vector<std::string>& heard) {
        const auto rang = [&](std::string_view sound) {
            return std::ranges::any_of(heard, [&](const std::string& line) { return line.ends_with(sound); });
        };
        return rang("sound: SFX_OrderGood") && !rang("sound: SFX_PromoteBad");
    }

    /// What the game has logged since the last call, its sounds among it. The lines that hold the word of
    /// PLAYTHROUGH_LOG are printed, to follow one part of the game along the run.
    std::vector<std::string> Listen() {
        std::vector<std::string> lines = game.TakeLog();
        if (const char* word = std::getenv("PLAYTHROUGH_LOG")) {
            for (const std::string& line : lines) {
                if (line.find(word) != std::string::npos) fmt::print("  log: {}\n", line);
            }
        }
        return lines;
    }

    /// Taps the kitchen's trash, which takes what lies on the board.
    bool ThrowAway(const std::string& kitchen) {
        const SeenObject* trash = Find([&](const SeenObject& o) {
            return o.tappable && o.path.starts_with(kitchen + "/") && o.path.ends_with("/Trash");
        });
        if (!trash) return false;
        Tap(*trash);
        ++thrownAway;
        Pass(0.5);
        LookAround();
        return Pile(kitchen).empty();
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

    /// The guests who need taps: a wrecker breaks its table and a stinky one drives its neighbours away unless it is
    /// tapped six times.
    bool TapTheBadGuests() {
        bool tapped = false;
        for (const SeenObject& o : seen) {
            const bool troublemaker = Has(o, "WreckerCustomerController") || Has(o, "StinkyCustomerController");
            troublemakersCome = troublemakersCome || troublemaker;
            if (!o.tappable || !troublemaker) continue;
            const Vec2 at = o.rect.Center();
            for (int tap = 0; tap < kBadGuestTaps; ++tap) {
                game.Tap(at);
                ++taps;
                Pass(kTapGap);
            }
            ++badGuestsTapped;
            if (Has(o, "WreckerCustomerController") && std::getenv("PLAYTHROUGH_TRACE"))
                fmt::print("  tapped the wrecker {}\n", o.path);
            tapped = true;
        }
        return tapped;
    }

    /// A full conveyor belt takes no more guests until its pay is collected: a tap on the belt takes it all.
    bool CollectTheBelt() {
        for (const SeenObject& o : seen) {
            if (!o.tappable || !Has(o, "SpecialTableBehaviour")) continue;
            const SeenObject* amount = Find([&](const SeenObject& a) {
                return a.path.starts_with(o.path + "/") && a.path.ends_with("/Labels/Coins/Amount") && a.text;
            });
            if (!amount) continue;
            const std::string& shown = *amount->text;
            const std::size_t slash = shown.find('/');
            if (slash == std::string::npos || NumberIn(shown.substr(0, slash)) != NumberIn(shown.substr(slash + 1)))
                continue;
            Tap(o);
            Pass(1);
            ++beltsCollected;
            // A new look takes the place of the one being read.
            LookAround();
            return true;
        }
        return false;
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

    /// Serves until the room is empty and its money collected, and the side rooms where guests sit too.
    void ServeTheRoom() {
        for (double idle = 0; idle < kPatience; idle += kPause) {
            LookInOnTheSideRooms(false);
            LookAround();
            // A visitor leaves when the kitchen opens: a player speaks first with the one who brings an ingredient.
            if (AnswerWhatAsks() || Talk(true) || TapTheBadGuests() || Cook() || Serve() || CollectTheBelt()) idle = 0;
            if (!Customers() && !Money() && !LookInOnTheSideRooms(true)) return;
            Pass(Customers() ? kPause : 2 * kPause);
        }
    }

    /// Nothing in the dining room shows who sits at a side room's table, where a wrecker breaks it soon after it
    /// sits: once troublemakers come, a player looks in every few seconds on the open side rooms where guests sit,
    /// taps them out, and serves there too; and looks in `now` before leaving the guests to themselves. True when
    /// a room still holds guests or their money.
    bool LookInOnTheSideRooms(bool now) {
        if (roomsWithGuests.empty() || (!now && (!troublemakersCome || played - lastLookIn < kLookInEvery)))
            return false;
        bool busy = false;
        askingBeside = 0;
        for (const auto& [there, back] : kSideRooms) {
            if (!roomsWithGuests.contains(there)) continue;
            LookAround();
            const SeenObject* arrow = Tappable(there);
            if (!arrow) break;
            Tap(*arrow);
            Pass(kCameraMove);
            busy = TendTheRoom(there) || busy;
            askingBeside += GuestsAsking();
            if (const SeenObject* home = Tappable(back)) Tap(*home);
            Pass(kCameraMove);
            ++lookIns;
        }
        lastLookIn = played;
        return busy;
    }

    /// Taps out the troublemakers in view and serves the guests there, and notes whether guests sit in this room.
    /// True when guests or their money are left there.
    bool TendTheRoom(std::string_view room) {
        LookAround();
        // A guests' table shows its picture under its back.
        if (Find([](const SeenObject& o) { return o.path.ends_with("/Back/Main"); }))
            roomsWithGuests.insert(room);
        else
            roomsWithGuests.erase(room);
        TapTheBadGuests();
        LookAround();
        Serve();
        LookAround();
        return Customers() || Money();
    }

    /// Taps a broken piece, in decoration mode, and answers what its repair asks; returns the coins it cost, 0 for
    /// none.
    int Repair(const SeenObject* broken) {
        const int before = Coins();
        if (broken) Tap(*broken);
        Pass(1);
        AnswerAll();
        LookAround();
        const int paid = std::max(0, before - Coins());
        if (paid > 0) {
            spent += paid;
            ++repairs;
        }
        return paid;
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
            const int paid = Repair(Find([&](const SeenObject& o) { return o.path == piece; }));
            if (paid > 0 && std::getenv("PLAYTHROUGH_TRACE")) fmt::print("  repaired {} for {}\n", piece, paid);
        }
        for (const std::string& piece : pieces) BuyFor(piece);
        LookAround();
        if (const SeenObject* out = Tappable("Decoration/Button")) Tap(*out);
        Pass(1.5);
    }

    /// The rooms beside the dining room, where the staff sit and more tables stand: the arrows lead there. A locked
    /// room offers its opening for coins, which it pays when it can; in an open one it speaks with whoever waits and
    /// repairs and buys as in the dining room, then goes back.
    void VisitTheSideRooms() {
        for (const auto& [there, back] : kSideRooms) {
            LookAround();
            const SeenObject* arrow = Tappable(there);
            if (!arrow) continue;
            Tap(*arrow);
            Pass(2);
            LookAround();
            if (Find([](const SeenObject& o) { return o.path.find("/Popup_Repair") != std::string::npos; })) {
                const SeenObject* cost = Find([](const SeenObject& o) { return o.path.ends_with("/Purchase/Cost"); });
                const SeenObject* pay = Tappable("/Purchase");
                const int coins = Coins();
                const int price = cost ? NumberIn(cost->text) : -1;
                const bool lockedByStars =
                    Find([](const SeenObject& o) { return o.path.ends_with("/Purchase/Lock"); }) != nullptr;
                // A room that the stars allow is worth saving for: it holds tables and the staff's places.
                if (!lockedByStars && price > coins) savingForRoom = std::max(savingForRoom, price);
                if (!pay || price <= 0 || price > coins || lockedByStars) {
                    if (const SeenObject* close = Tappable("Panel/Close")) Tap(*close);
                    Pass(2);
                    continue;
                }
                Tap(*pay);
                Pass(2);
                AnswerAll();
                LookAround();
                if (Coins() <= coins - price) {
                    spent += price;
                    ++roomsOpened;
                    savingForRoom = 0;
                }
            }
            TendTheRoom(there);
            while (Talk()) {
            }
            Shop();
            LookAround();
            if (const SeenObject* home = Tappable(back)) Tap(*home);
            Pass(2);
        }
    }

    /// Whether a purchase of `price` leaves what it saves for.
    bool Affords(int price, int coins) const { return price <= coins - savingForRoom - savingForRecipe; }

    /// Opens an entry of the main menu ("Recipes", "Pantry", "Staff", ...); false when the menu does not offer it.
    bool OpenMenu(std::string_view entry) {
        LookAround();
        const SeenObject* button = Tappable("Hud/SafeArea/MainButton");
        if (!button) return false;
        Tap(*button);
        Pass(1);
        LookAround();
        const SeenObject* choice =
            Find([&](const SeenObject& o) { return o.tappable && o.path.ends_with(fmt::format("/Menu/{}", entry)); });
        if (!choice) {
            if (const SeenObject* again = Tappable("Hud/SafeArea/MainButton")) Tap(*again);
            Pass(1);
            return false;
        }
        Tap(*choice);
        Pass(1);
        LookAround();
        return true;
    }

    /// In the recipe or pantry popup, buys a new recipe if the coins pay for one, else the cheapest level-up, going
    /// down the list for the rows out of sight and back up; true when it bought one.
    bool UpgradeOne(std::string_view entry) {  // NOLINT(readability-function-size): as above
        if (!OpenMenu(entry)) return false;
        // The cheapest row of a kind in view that the coins pay for.
        // A new recipe is saved for: the cheapest one seen that the coins do not pay for yet.
        int dearest = 0;
        const auto cheapest = [&](std::string_view kind) -> std::pair<const SeenObject*, int> {
            const bool learns = kind == "/Buy";
            std::pair<const SeenObject*, int> best{nullptr, 0};
            for (const SeenObject& o : seen) {
                if (!o.tappable || !o.path.ends_with(kind)) continue;
                const SeenObject* label = Find([&](const SeenObject& l) { return l.path == o.path + "/Label"; });
                const int price = label ? NumberIn(label->text) : -1;
                // A recipe whose ingredients are not in the pantry yet would bring no orders.
                if (price <= 0 || (learns && !CanCook(o.path.substr(0, o.path.size() - kind.size())))) continue;
                if (learns && price > Coins() - savingForRoom) {
                    dearest = dearest == 0 ? price : std::min(dearest, price);
                    continue;
                }
                // A level comes last: after the rooms, the recipes and the points of the next piece.
                if ((!learns && !Affords(price + nextPiece, Coins())) || (best.first && price >= best.second)) continue;
                best = {&o, price};
            }
            return best;
        };
        // The rows further down come up when the list is dragged up, and those above when it is dragged down. The drag
        // is short: the list runs on after a long one, past the rows between.
        const auto scroll = [&](float way) {
            const SeenObject* list = Find([](const SeenObject& o) { return o.path.ends_with("/Panel/Body/List"); });
            if (!list) return;
            const Vec2 reach{0, list->rect.size.y * 0.15f * way};
            game.Drag(list->rect.Center() - reach, list->rect.Center() + reach);
            Pass(0.5);
            LookAround();
        };
        bool bought = false;
        savingForRecipe = 0;
        for (const auto& [kind, way] : {std::pair{"/Buy", 1.0f}, std::pair{"/LevelUp", -1.0f}}) {
            if (std::string_view(kind) == "/LevelUp") savingForRecipe = dearest;
            for (int page = 0; page < kPages && !bought; ++page) {
                const auto [row, price] = cheapest(kind);
                if (!row) {
                    scroll(way);
                    continue;
                }
                const int coins = Coins();
                Tap(*row);
                Pass(1);
                AnswerAll();
                LookAround();
                if (Coins() <= coins - price) {
                    spent += price;
                    ++(std::string_view(kind) == "/Buy" ? learned : levelsBought);
                }
                bought = true;
            }
            if (bought) break;
        }
        LookAround();
        if (const SeenObject* close = Tappable("Panel/Close")) Tap(*close);
        Pass(1);
        AnswerAll();
        return bought;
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
            if (price > 0 && !Affords(price, coins)) nextPiece = nextPiece == 0 ? price : std::min(nextPiece, price);
            if (price <= 0 || !Affords(price, coins)) continue;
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

    /// From an empty data folder through the first run's questions, dialogue and hands.
    void PlayTheFirstRun() {
        Launch();
        AnswerTheFirstQuestions();
        for (double waited = 0; !game.Pref("TutorialFinished").IsNumber(); waited += kPause) {
            if (waited > 300) throw DriverError("the first run did not finish");
            LookAround();
            AnswerWhatAsks();
            Pass(kPause);
        }
    }

    /// One visit to the restaurant on screen: serve and cook for its waves, call more guests, then spend.
    void PlayAVisit() {
        ++waves;
        ServeTheRoom();
        Promote();
        ServeTheRoom();
        while (Talk()) {
        }
        const int pieceBefore = nextPiece;
        nextPiece = 0;
        VisitTheSideRooms();
        if (nextPiece == 0) nextPiece = pieceBefore;
        UpgradeOne("Recipes");
        if (Coins() > coinsAtLastShop) Shop();
        NoteStars();
        coinsAtLastShop = Coins();
        if (std::stoi(game.Var("Currency:Currency_0_coins")) < 0) throw DriverError("the balance went negative");
        if (const char* word = std::getenv("PLAYTHROUGH_SEE")) {
            LookAround();
            for (const SeenObject& o : seen) {
                if (o.path.find(word) != std::string::npos)
                    fmt::print("  see: {} {} {}\n", o.path, o.tappable ? "T" : "-", o.sprite.value_or(""));
            }
        }
        if (std::getenv("PLAYTHROUGH_LOG")) Listen();
        if (std::getenv("PLAYTHROUGH_TRACE")) {
            fmt::print(
                "visit {}: {} coins, {} stars ({}), {} orders taken, {} dishes, {:.0f} s played; spent {} on {} "
                "repairs, {} pieces, {} recipes, {} levels; saving {} for a room, {} for a recipe, {} for a piece; "
                "not cooked yet: {}\n",
                waves, Coins(), lastStars, Points(), served, dishes, played, spent, repairs, bought, learned,
                levelsBought, savingForRoom, savingForRecipe, nextPiece, fmt::join(Uncooked(restaurant), " "));
            std::fflush(stdout);
        }
    }

    /// The player leaves, and comes back when the next wave is due.
    void ComeBackLater() {
        game.Relaunch(5min);
        away += 300;
        UntilInGame();
        orderTaken.clear();
        talkedThisVisit.clear();
        Pass(2);
    }

    /// Restaurant 1, the sushi bar, from its first run to the goal's stars.
    void PlayRestaurantOne(const Goal& goal) {
        PlayTheFirstRun();
        PlayTo(goal);
    }

    /// Plays visits in the restaurant on screen, coming back later between them, until the goal holds.
    void PlayTo(const Goal& goal) {
        for (int visit = 1;; ++visit) {
            if (visit > 1) ComeBackLater();
            PlayAVisit();
            const std::vector<std::string> uncooked = Uncooked(restaurant);
            if (lastStars >= goal.stars && visit >= goal.visits && (!goal.everyRecipe || uncooked.empty())) return;
            if (visit >= goal.limit) {
                throw DriverError(fmt::format("restaurant {}: {} stars after {} visits; not cooked yet: {}", restaurant,
                                              lastStars, visit, fmt::join(uncooked, " ")));
            }
        }
    }

    // ---- the side rooms, the map and the ramen house ----

    /// Closes what a visit left open, a popup or decoration mode, as a player does before going elsewhere.
    void ClearTheScreen() {
        for (int step = 0; step < 4; ++step) {
            AnswerAll();
            LookAround();
            if (const SeenObject* close = Tappable("Panel/Close")) {
                Tap(*close);
            } else if (Find([](const SeenObject& o) {
                           return o.path.starts_with("Hud/SafeArea/Decoration/Categories/");
                       })) {
                LeaveDecorationMode();
            } else {
                return;
            }
            Pass(1);
        }
    }

    /// Opens the harbour map from the menu; false when it does not show. A welcome to a new guest may rise over the
    /// menu as it opens: the bot answers it and tries again.
    bool OpenMap() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const SeenObject* menu = nullptr;
            for (double waited = 0; !menu; waited += kPause) {
                AnswerAll();
                LookAround();
                menu = Tappable("Hud/SafeArea/MainButton");
                if (!menu && waited >= kPatience) return false;
                if (!menu) Pass(kPause);
            }
            // The menu button closes the menu when it is open.
            if (!Tappable("Menu/Map")) {
                Tap(*menu);
                Pass(1);
                LookAround();
            }
            if (const SeenObject* map = Tappable("Menu/Map")) {
                Tap(*map);
                Pass(1.5);
                LookAround();
                if (Tappable("Menu_Map/Panel/Close")) return true;
            }
        }
        return false;
    }

    /// What a player could tap now, to say where the bot stuck.
    std::string InReach() const {
        std::string reach;
        for (const SeenObject& o : seen) {
            if (std::ranges::count(o.path, '/') <= 4 && (o.tappable || o.path.find("Clone") == std::string::npos))
                reach += (o.tappable ? "T " : "- ") + o.path + " ";
        }
        return reach;
    }

    /// Travels by the map to a restaurant, buying it first when it is for sale and the coins cover its price. False
    /// when the map would not take the bot there.
    bool TravelTo(int wanted) {
        ClearTheScreen();
        if (!OpenMap()) {
            if (std::getenv("PLAYTHROUGH_TRACE")) fmt::print("  no map in reach: {}\n", InReach());
            return false;
        }
        const std::string item = fmt::format("Menu_Map/Panel/Body/Area/Restaurants/Restaurant{}", wanted);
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
        if (std::getenv("PLAYTHROUGH_TRACE")) fmt::print("  to restaurant {} by the map, {} coins\n", wanted, Coins());
        // The rating panel shows this restaurant's stars now: those earned before are not new.
        restaurant = wanted;
        lastStars = std::max(Stars(), 0);
        orderTaken.clear();
        // Its rooms are found anew.
        roomsWithGuests.clear();
        askingBeside = 0;
        return true;
    }

    /// Leaves decoration mode when its button has gone: in the ramen house before its bar is mended, the bar is the
    /// one thing to do there, and tapping it when the coins fall short brings the button back.
    void LeaveDecorationMode() {
        LookAround();
        if (!Find([](const SeenObject& o) { return o.path.starts_with("Hud/SafeArea/Decoration/Categories/"); }))
            return;
        if (!Tappable("Decoration/Button")) {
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
        }
        if (const SeenObject* out = Tappable("Decoration/Button")) Tap(*out);
        Pass(1.5);
    }

    bool BarBroken() {
        AnswerAll();
        LookAround();
        return Find([](const SeenObject& o) { return o.sprite == "furniture/main_bar_broken"; }) != nullptr;
    }

    /// Mends the ramen house's broken bar in decoration mode when the coins cover it, and returns what its tag asks,
    /// or -1 when it shows none.
    int MendTheBar() {
        const SeenObject* hammer = nullptr;
        for (double waited = 0; !hammer; waited += kPause) {
            if (!BarBroken()) return -1;
            hammer = Tappable("Decoration/Button");
            if (!hammer && waited > kPatience) throw DriverError("decoration mode is out of reach by the broken bar");
            if (!hammer) Pass(kPause);
        }
        Tap(*hammer);
        Pass(1.5);
        LookAround();
        const SeenObject* tag = Find([](const SeenObject& o) {
            return o.path.ends_with("BrokenMainBar(Clone)/BrokenCanvas/RepairDisplay/Fill/Cost");
        });
        const int price = tag ? NumberIn(tag->text) : -1;
        if (std::getenv("PLAYTHROUGH_TRACE")) fmt::print("  the bar costs {}, with {} coins\n", price, Coins());
        if (price >= 0 && price <= Coins()) {
            Repair(Tappable("BrokenMainBar(Clone)/BrokenCanvas/RepairDisplay"));
            // The repair takes a few seconds, and a mask holds every other tap meanwhile.
            for (double waited = 0; waited < kPatience; waited += kPause) {
                Pass(kPause);
                LookAround();
                if (!Find([](const SeenObject& o) { return o.sprite == "furniture/main_bar_broken"; })) break;
            }
        }
        LeaveDecorationMode();
        return price;
    }

    /// Once the bar is mended the new chef waits with his knife, and the guests with empty balloons, until the player
    /// goes to his kitchen: its lesson cooks the first bowls.
    void StartTheRamenKitchen() {
        for (double waited = 0; waited < kPatience; waited += kPause) {
            LookAround();
            AnswerWhatAsks();
            const SeenObject* chef = Find([](const SeenObject& o) { return o.tappable && Has(o, "ChefController"); });
            if (chef && Find([&](const SeenObject& o) { return o.path == chef->path + "/Alert/Body/Ready"; })) {
                Tap(*chef);
                WorkInTheKitchen();
                return;
            }
            Pass(kPause);
        }
    }

    /// What the map asks for a restaurant that is for sale, or 0 when it sells none.
    int HousePrice(int wanted) {
        ClearTheScreen();
        if (!OpenMap()) return 0;
        const std::string buy = fmt::format("Menu_Map/Panel/Body/Area/Restaurants/Restaurant{}/Buy", wanted);
        const SeenObject* cost = Find([&](const SeenObject& o) { return o.path.ends_with(buy + "/Cost"); });
        const int price = Tappable(buy) && cost ? NumberIn(cost->text) : 0;
        if (const SeenObject* close = Tappable("Menu_Map/Panel/Close")) Tap(*close);
        Pass(1);
        return std::max(price, 0);
    }

    /// Plays visits that spend nothing until the coins reach `price`.
    void SaveUpFor(int price) {
        for (int visit = 0; Coins() < price; ++visit) {
            if (visit >= kMostVisitsToSave)
                throw DriverError(fmt::format("{} coins of {} after {} visits", Coins(), price, visit));
            SaveUpVisit();
            ComeBackLater();
            LookAround();
        }
    }

    /// A visit that only earns: serves, cooks and calls guests, and spends nothing.
    void SaveUpVisit() {
        ++waves;
        ServeTheRoom();
        Promote();
        ServeTheRoom();
        NoteStars();
        if (std::getenv("PLAYTHROUGH_TRACE")) {
            fmt::print("restaurant {}, visit {} to save up: {} coins\n", restaurant, waves, Coins());
            std::fflush(stdout);
        }
    }

    /// From a sushi bar with its five stars and the coins for the ramen house: buys the house on the map and goes
    /// there. Its bar is broken, and mending it is the first thing there: while the coins fall short, the bot goes
    /// back to the sushi bar by the map to earn them, and returns. Then it plays visits in the ramen house, its side
    /// rooms too, to the goal.
    void PlayRestaurantTwo(const Goal& goal) {
        SaveUpFor(HousePrice(2));
        if (!TravelTo(2)) throw DriverError("the map did not take the bot to the ramen house");
        for (int trips = 0, price = -1;; ++trips) {
            if (const int asked = MendTheBar(); asked > 0) price = asked;
            if (!BarBroken()) break;
            if (price < 0 || trips >= 5)
                throw DriverError(fmt::format("the bar still costs {} after {} trips", price, trips));
            if (!TravelTo(1)) throw DriverError("the map did not take the bot back to the sushi bar");
            SaveUpFor(price);
            if (!TravelTo(2)) throw DriverError("the map did not take the bot back to the ramen house");
        }
        AnswerAll();
        StartTheRamenKitchen();
        coinsAtLastShop = -1;
        PlayTo(goal);
    }

    void NoteStars() {
        LookAround();
        const int stars = Stars();
        if (stars <= lastStars) return;
        for (int star = lastStars + 1; star <= stars; ++star) {
            // What it holds and what it spent: all the coins that it has had.
            reached.push_back({restaurant, star, played / 60, away / 3600, waves, std::max(Coins(), 0) + spent, spent});
        }
        lastStars = stars;
    }

    void Report() const {
        fmt::print(
            "playthrough: {:.0f} min played, {:.1f} h away, {} visits, {} side rooms opened ({} looks in), {} orders "
            "taken in the "
            "room, {} dishes "
            "cooked in {} kitchen visits ({} piles thrown away; {} recipes: {}), {} taps, {} repairs, {} bought\n",
            played / 60, away / 3600, waves, roomsOpened, lookIns, served, dishes, kitchenVisits, thrownAway,
            cooked.size(), fmt::join(cooked, " "), taps, repairs, bought);
        fmt::print(
            "  {} bad guests tapped, {} recipes learned, {} levels bought, {} belts collected, {} menus answered, "
            "{} videos watched for ingredients; spoke with: {}\n",
            badGuestsTapped, learned, levelsBought, beltsCollected, menusAnswered, videosWatched,
            fmt::join(talks, " "));
        if (!uncookable.empty()) fmt::print("  orders it could not cook: {}\n", fmt::join(uncookable, ", "));
        for (const StarReached& star : reached) {
            fmt::print(
                "  restaurant {} star {}: at {:.0f} min played and {:.1f} h away, wave {}, earned {}, spent {}\n",
                star.restaurant, star.stars, star.playedMinutes, star.awayHours, star.waves, star.earned, star.spent);
        }
    }

    static constexpr double kPause = 1;
    /// Each side room's arrow from the dining room, and the one back.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSideRooms{
        {{"Hud/SafeArea/RightArrow", "Hud/SafeArea/LeftArrow"}, {"Hud/SafeArea/LeftArrow", "Hud/SafeArea/RightArrow"}}};
    static constexpr double kCameraMove = 2;
    static constexpr double kLookInEvery = 10;
    static constexpr double kKitchenPause = 0.3;
    /// Drags that take a popup's list from its top to its end.
    static constexpr int kPages = 8;
    static constexpr int kBadGuestTaps = 7;
    static constexpr int kFewestBoardTaps = 8;
    /// A brisk player's taps on the kitchen's buttons and board.
    static constexpr double kTapGap = 0.15;
    static constexpr double kLongestKitchen = 180;
    static constexpr int kMostVisitsToSave = 200;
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
    int kitchenVisits = 0;
    int dishes = 0;
    int thrownAway = 0;
    int roomsOpened = 0;
    std::set<std::string_view> roomsWithGuests;
    bool troublemakersCome = false;
    double lastLookIn = 0;
    int lookIns = 0;
    /// Guests in the side rooms who waited for the kitchen at the last look in.
    int askingBeside = 0;
    int badGuestsTapped = 0;
    /// The coins that it keeps for a room it means to open, and for the next recipe.
    int savingForRoom = 0;
    int savingForRecipe = 0;
    /// The cheapest piece with points that the coins did not pay for at the last shopping.
    int nextPiece = 0;
    int menusAnswered = 0;
    std::set<std::string> talks;
    std::set<std::string> talkedThisVisit;
    std::set<std::string> uncookable;
    std::set<std::string> pantry;
    bool talkingToASeller = false;
    bool videoWanted = false;
    int videosWatched = 0;
    int learned = 0;
    int levelsBought = 0;
    int beltsCollected = 0;
    /// The recipes of the dishes that it served, and of those that the game took as the order.
    std::set<std::string> cooked;
    std::set<std::string> servedRight;
    int coinsAtLastShop = -1;
    std::vector<StarReached> reached;
};
