#include "app/driver/Soak.h"

#include "app/driver/StartingSave.h"
#include "core/hub/Marrow.h"
#include "core/startup/SplashScreenController.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/Recipe.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "save/SaveManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::array<std::string_view, 2> kBalances = {"Currency:Currency_0_coins", "Currency:Currency_1_cash"};
constexpr std::array<std::string_view, 2> kUnreadableSave = {"The save is damaged", "The backup is damaged"};

class Soak {
public:
    explicit Soak(const SoakOptions& options) : options(options), random(options.seed) {
        DriverOptions driverOptions;
        driverOptions.dataFolder = options.dataFolder;
        driverOptions.seed = options.seed;
        if (!options.save.empty()) save = StartingSave::Read(options.save);
        driverOptions.beforeStart = [this] { BeforeStart(); };
        game.emplace(std::move(driverOptions));
    }

    SoakReport Run() {
        Launch();
        if (!save.IsNew()) {
            save.WriteVariables(*game);
            Launch();
        }
        const double seconds = options.gameHours * 3600;
        try {
            while (played < seconds) {
                ++report.steps;
                ActOnce();
                Check();
            }
            if (!game->IsRunning()) Launch();
            CheckServing();
            game->Quit();
            Check();
        } catch (const std::exception& error) {
            // The game itself threw: nothing after it can be trusted.
            Find(std::string("the game threw: ") + error.what());
        }
        report.gameHours = played / 3600;
        return std::move(report);
    }

private:
    void BeforeStart() {
        // The soak plays the game rather than the age gate.
        AnswerStartUpQuestions();
        if (firstStartDone || save.IsNew()) return;
        firstStartDone = true;
        save.PrepareLayingLaunch();
    }

    void Launch() {
        game->Launch();
        ++report.launches;
        // The splash gives way to the game scene; random input meanwhile is what a player does too.
        for (int second = 0; second < 30 && !InGame(); ++second) Wait(1);
        if (!InGame()) Find("the game scene did not come after the splash");
        for (const std::string& line : game->TakeLog()) {
            for (const std::string_view unreadable : kUnreadableSave) {
                if (line.find(unreadable) != std::string::npos) Find("the save could not be read: " + line);
            }
        }
    }

    /// An input that meets a game which has just closed itself is no fault; the next step launches it again.
    void ActOnce() {
        try {
            Act();
        } catch (const DriverError& error) {
            if (game->IsRunning()) Find(std::string("the driver refused: ") + error.what());
        }
    }

    static bool InGame() { return Marrow::Instance() && !FindObjectOfType<SplashScreenController>(); }

    void Act() {
        if (!game->IsRunning()) return Launch();
        const double roll = random.NextDouble();
        if (roll < 0.35) return TapSomething();
        if (roll < 0.50) return TapAnywhere();
        if (roll < 0.58) return DragAnywhere();
        if (roll < 0.65) {
            game->PressKey(Key::Escape);
            return Wait(0.3);
        }
        if (roll < 0.69) {
            game->SetFocus(false);
            Wait(random.Range(0.1f, 3.0f));
            game->SetFocus(true);
            return;
        }
        if (roll < 0.71) {
            game->SetPaused(true);
            Wait(random.Range(0.1f, 2.0f));
            game->SetPaused(false);
            return;
        }
        if (roll < 0.77) return JumpClock();
        if (roll < 0.79) {
            game->Quit();
            return Launch();
        }
        if (roll < 0.80) {
            game->Kill();
            return Launch();
        }
        Wait(random.Range(0.5f, 8.0f));
    }

    void TapSomething() {
        std::vector<SeenObject> tappable;
        for (SeenObject& seen : game->Look()) {
            if (seen.tappable) tappable.push_back(std::move(seen));
        }
        if (tappable.empty()) return TapAnywhere();
        const SeenObject& chosen = tappable[random.Index(tappable.size())];
        game->Tap(chosen.rect.min + chosen.rect.size / 2.0f);
        Wait(random.Range(0.1f, 1.5f));
    }

    Vec2 AnyPoint() {
        const auto [width, height] = game->options.size;
        return {random.Range(0.0f, static_cast<float>(width)), random.Range(0.0f, static_cast<float>(height))};
    }

    void TapAnywhere() {
        game->Tap(AnyPoint());
        Wait(random.Range(0.1f, 1.0f));
    }

    void DragAnywhere() {
        game->Drag(AnyPoint(), AnyPoint());
        Wait(0.3);
    }

    /// Mostly forward, by minutes to days; now and then back, as a player who sets the device's clock does.
    void JumpClock() {
        const bool back = random.Chance(0.25);
        static constexpr std::array kScales = {60.0, 3600.0, 86400.0};
        const double scale = kScales[random.Index(kScales.size())];
        const double by = random.Range(0.1f, 3.0f) * scale;
        game->MoveClock(back ? -by : by);
        Wait(0.5);
    }

    void Wait(double seconds) {
        game->Wait(seconds);
        played += seconds;
    }

    void Check() {
        const std::vector<std::string>& faults = game->Faults();
        for (; faultsSeen < faults.size(); ++faultsSeen) Find("fault: " + faults[faultsSeen]);
        if (!game->IsRunning()) return;
        for (const std::string_view balance : kBalances) {
            const std::string value = game->Var(balance);
            if (!value.empty() && value.front() == '-') Find(fmt::format("{} is {}", balance, value));
        }
    }

    /// Serves whoever has ordered, as a player would: in the kitchen it cooks the first order shown and drops it on
    /// its balloon; in the dining room a tap on the chef goes to the kitchen, a tap on an order's balloon serves a dish
    /// taken there, one where a lesson points follows the lesson, a dialogue's choice answers it, a tap on the
    /// lower middle of the screen reads on through a dialogue, a popup's close button or the back key closes it, and an
    /// arrow brings the camera back from a side room. With nobody in the room who could be seated, a customer is
    /// brought in, as a wave would. Passes once a customer who sat waiting starts to eat.
    void CheckServing() {
        CustomerManager& customers = *KNGameManager::CustomerManager();
        std::vector<Ref<CustomerController>> waiting;
        for (int tick = 0; tick < kServingTicks; ++tick) {
            sight = game->Look();
            for (const Ref<CustomerController>& customer : customers.totalCustomersInScene) {
                const bool waited = std::ranges::find(waiting, customer) != waiting.end();
                if (waited && customer->State() == CustomerState::Eating) return;
                if (!waited && customer->State() == CustomerState::Sitting) waiting.push_back(customer);
            }
            // A customer who only takes a table waits in line while none is free, and may wait for good.
            const bool anyoneSeated = std::ranges::any_of(customers.totalCustomersInScene, [](const auto& customer) {
                return customer->State() != CustomerState::Queuing && customer->State() != CustomerState::Entry;
            });
            if (!anyoneSeated && tick % kTicksPerBringing == kTicksPerBringing - 1) customers.SpawnCustomer();
            if (!TapTheHole() && !TapAChoice() && !ReadOn() && !TapAClose() && !CookAnOrder() && !BackFromASideRoom() &&
                !TapABalloon(waiting) && !GoToTheKitchen(waiting)) {
                if (Marrow::PopUp()->IsAnyPopupOpen() || KNGameManager::Instance()->IsCookingStationOn() ||
                    HudDrawerOpen())
                    game->PressKey(Key::Escape);
                else
                    game->Tap(Vec2{game->options.size.width / 2.0f, game->options.size.height / 8.0f});
            }
            game->Wait(0.5);
        }
        Find("no customer could be served");
    }

    /// The checklist or the main menu, which lie over the chef and the balloons until the back key closes them.
    static bool HudDrawerOpen() {
        const Ref<MainHudController> hud = KNGameManager::MainHud();
        return hud && (hud->IsCheckListOpen() || hud->IsMainButtonOpen());
    }

    bool TapABalloon(const std::vector<Ref<CustomerController>>& waiting) {
        for (const Ref<CustomerController>& customer : waiting) {
            const Ref<GameObject> balloon = customer->Owner().Find("Balloon");
            if (!balloon || customer->State() != CustomerState::Sitting) continue;
            for (const SeenObject& seen : sight) {
                if (seen.object == &*balloon && seen.tappable) {
                    game->Tap(seen.path);
                    return true;
                }
            }
        }
        return false;
    }

    /// Stacks the first shown order's ingredients, chops until the dish is done and drops it on the order's balloon.
    /// Gives up, for the back key, after a few dishes that did not come out.
    bool CookAnOrder() {
        // A popup over the kitchen takes the taps; it is closed first.
        if (!KNGameManager::Instance()->IsCookingStationOn() || failedDishes >= kDishesToTry ||
            Marrow::PopUp()->IsAnyPopupOpen())
            return false;
        const Ref<OrdersInKitchen> kitchen = FindObjectOfType<OrdersInKitchen>();
        if (!kitchen) return false;
        const std::vector<Ref<OrderBalloon>>& balloons = kitchen->OrdersBalloons();
        const auto shown = std::ranges::find_if(balloons, [](const Ref<OrderBalloon>& balloon) {
            return balloon->isActive && balloon->BalloonRecipe() && balloon->BalloonRecipe()->Recipe();
        });
        if (shown == balloons.end()) return false;
        try {
            // A dish already done goes to the order; whatever else random taps left on the board goes first.
            const std::string drop = fmt::format("Drop{}", shown - balloons.begin() + 1);
            if (FindObjectOfType<FinishedOrder>()) return TapIfSeenNow(drop) || TapIfSeenNow("Trash");
            if (TapIfSeenNow("Trash")) game->Wait(0.3);
            for (const Ingredient& ingredient : (*shown)->BalloonRecipe()->Recipe()->Ingredients()) {
                TapIfSeenNow("Buttons/" + ingredient.name);
                game->Wait(0.1);
            }
            for (int tap = 0; tap < kChopsToTry && !FindObjectOfType<FinishedOrder>(); ++tap) {
                TapIfSeenNow("Station");
                game->Wait(0.05);
            }
            if (!FindObjectOfType<FinishedOrder>()) {
                ++failedDishes;
                return true;
            }
            TapIfSeenNow(drop);
        } catch (const DriverError&) {
            ++failedDishes;
        }
        return true;
    }

    /// The same after a fresh look, for a screen that the last taps changed.
    bool TapIfSeenNow(std::string_view ending) {
        sight = game->Look();
        return TapIfSeen(ending);
    }

    /// Taps the one tappable object whose path ends in `ending`, if it is in sight.
    bool TapIfSeen(std::string_view ending) {
        for (const SeenObject& seen : sight) {
            if (!seen.tappable || !seen.path.ends_with(ending)) continue;
            const std::size_t start = seen.path.size() - ending.size();
            if (start > 0 && seen.path[start - 1] != '/') continue;
            game->Tap(seen.path);
            return true;
        }
        return false;
    }

    /// The arrow that leads back to the dining room, from a side room.
    bool BackFromASideRoom() {
        using Point = CameraMovementController::CameraPoints;
        const Ref<MainHudController> hud = KNGameManager::MainHud();
        if (!hud || KNGameManager::Instance()->IsCookingStationOn()) return false;
        if (hud->CameraPosition() == Point::Left) return TapIfSeen("RightArrow");
        if (hud->CameraPosition() == Point::Right) return TapIfSeen("LeftArrow");
        return false;
    }

    /// The chef takes the player to the kitchen once someone sits waiting for a dish.
    bool GoToTheKitchen(const std::vector<Ref<CustomerController>>& waiting) {
        if (KNGameManager::Instance()->IsCookingStationOn()) return false;
        const bool anyoneOrdered = std::ranges::any_of(waiting, [](const Ref<CustomerController>& customer) {
            return customer->State() == CustomerState::Sitting && customer->Order();
        });
        return anyoneOrdered && TapIfSeen("Chef(Clone)");
    }

    /// A line of dialogue on screen waits for a tap to read on, in the kitchen too. A popup over it goes first.
    bool ReadOn() {
        if (Marrow::PopUp()->IsAnyPopupOpen()) return false;
        const bool speaking = std::ranges::any_of(sight, [](const SeenObject& object) {
            return std::ranges::find(object.components, "MarrowSayDialog") != object.components.end();
        });
        if (speaking) game->Tap(Vec2{game->options.size.width / 2.0f, game->options.size.height / 8.0f});
        return speaking;
    }

    /// A dialogue that offers choices waits for one. The last, most often the way out for free, goes first; when
    /// the menu is still there the next time, the one before it.
    bool TapAChoice() {
        std::vector<const SeenObject*> choices;
        for (const SeenObject& seen : sight) {
            const bool isChoice = std::ranges::any_of(seen.components, [](std::string_view component) {
                return component == "MenuDialogButton" || component.ends_with("MenuButton");
            });
            if (seen.tappable && isChoice) choices.push_back(&seen);
        }
        if (choices.empty()) return false;
        game->Tap(choices[choices.size() - 1 - choicesTapped++ % choices.size()]->path);
        return true;
    }

    /// Where a lesson points, the only place that takes taps.
    bool TapTheHole() {
        for (const SeenObject& seen : sight) {
            if (std::ranges::find(seen.components, "Cutout") == seen.components.end() || seen.rect.size.x <= 0)
                continue;
            game->Tap(seen.rect.min + seen.rect.size / 2.0f);
            return true;
        }
        return false;
    }

    /// A popup's way out; the back key does nothing while the first run lasts, and in the kitchen it asks to quit.
    bool TapAClose() {
        for (const SeenObject& seen : sight) {
            const std::string_view name = std::string_view(seen.path).substr(seen.path.rfind('/') + 1);
            const bool wayOut =
                name.find("Close") != std::string_view::npos || name == "RemindMeLater" || name == "Cancel";
            if (!seen.tappable || !wayOut) continue;
            game->Tap(seen.rect.min + seen.rect.size / 2.0f);
            return true;
        }
        return false;
    }

    static constexpr int kServingTicks = 600;
    static constexpr int kDishesToTry = 3;
    static constexpr int kChopsToTry = 30;
    static constexpr int kTicksPerBringing = 20;

    void Find(std::string finding) {
        report.findings.push_back(fmt::format("step {}: {}", report.steps, std::move(finding)));
        if (options.pictures.empty() || !game->IsRunning()) return;
        std::filesystem::create_directories(options.pictures);
        game->Shot(options.pictures / fmt::format("finding-{}.png", report.findings.size()));
    }

    const SoakOptions& options;
    Random random;
    StartingSave save;
    bool firstStartDone = false;
    std::optional<Driver> game;
    double played = 0;
    std::size_t faultsSeen = 0;
    int failedDishes = 0;
    std::size_t choicesTapped = 0;
    /// What the last check saw, looked at once a tick: a look hit-tests every object on screen.
    std::vector<SeenObject> sight;
    SoakReport report;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
    return Soak(options).Run();
}
