/*
 * Gives restaurant tests their steps: seating customers, cooking, decorating, travelling. Most
 * steps tap scene paths as a player would, while a few write saved variables or call the game's
 * managers to skip what a test is not about. Many end in a wait with its own limit, so the next
 * step can rely on the state just waited for. Open or OpenEmpty has to come first, because the
 * managers belong to the running game.
 */
#include "play/RestaurantPlay.h"

#include "core/hub/Marrow.h"
#include "core/pooling/GOPooler.h"
#include "engine/assets/AssetStore.h"
#include "engine/widgets/Button.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/serving/Order.h"
#include "meta/hud/MainHudController.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/NewCustomerBFD.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/waves/SessionManager.h"
#include "support/Videos.h"
#include "ui/popups/NavigationItem.h"
#include "ui/popups/PopupNavigationController.h"

void RestaurantPlay::Open() {
    // The fixture goes in ahead of the launch, so a test has to set keepSeasonTokens before it
    // opens the game.
    if (!keepSeasonTokens) UseFixture("notokens");
    LaunchIntoGame();
}

void RestaurantPlay::OpenEmpty() {
    Open();
    // Waves stop before the seats are cleared; in the other order a wave still running could fill
    // them again.
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
}

RestaurantPlay::Customer RestaurantPlay::Bring() {
    if (!Customers().SpawnCustomer()) throw DriverError("no customer came");
    // The newcomer is taken to be the last in the list, so this is read at once, before another
    // can spawn.
    return Customers().totalCustomersInScene.back();
}

RestaurantPlay::Customer RestaurantPlay::Seat(std::string_view dish) {
    RecipeManager& recipes = *KNGameManager::OrdersManager()->Recipes();
    // The customer draws from the possible recipes, so for the moment the one dish is all that is owned.
    std::vector<std::pair<Ref<Recipe>, int>> owned;
    if (!dish.empty()) {
        for (const Ref<Recipe>& recipe : recipes.CurrentRecipes()->TotalRecipes()) {
            const bool isWanted = recipe->AssetName() == dish;
            // The count to put back later: the wanted dish ends up owned once, the others as they
            // were. With the wanted dish at 0 and another at 3, they read 1 and 0 while the
            // customer chooses, then 1 and 3.
            owned.emplace_back(recipe, isWanted ? 1 : recipe->InventoryVarValue());
            recipe->SetInventoryVarValue(isWanted);
        }
        // The possible recipes are worked out anew after each change of the counts, here and again
        // after the restore.
        recipes.GetPossibleRecipes();
    }
    const Customer customer = Bring();
    UntilState(customer, CustomerState::Sitting);
    for (const auto& [recipe, count] : owned) recipe->SetInventoryVarValue(count);
    recipes.GetPossibleRecipes();
    return customer;
}

void RestaurantPlay::SendWave(int size) {
    // SpawnCustomerWave takes no size, so the session data has to hold it before the routine
    // starts.
    KNGameManager::SessionManager()->CurrentSessionData()->SetWaveRemainingCustomers(size);
    Customers().StartRoutine(Customers().SpawnCustomerWave());
}

// The count is a minimum: the returned list may hold more customers than were asked for.
std::vector<RestaurantPlay::Customer> RestaurantPlay::UntilSeated(int count) {
    game.Until([&] { return Customers().CustomersWaiting() >= count; }, 30s);
    return Customers().customerControllers;
}

void RestaurantPlay::UntilOrderShows(Customer customer) {
    game.Until([&] { return customer->IdleBehaviour()->OrderReady(); }, 20s);
}

void RestaurantPlay::UntilState(Customer customer, CustomerState state, Driver::Duration limit) {
    // Only the exact state ends the wait, so a customer that is already past it runs into the
    // limit.
    game.Until([&] { return customer->State() == state; }, limit);
}

void RestaurantPlay::UntilEmpty() {
    game.Until([] { return Customers().totalCustomersInScene.empty() && SeatList().CheckIfRestaurantEmpty(); }, 60s);
}

void RestaurantPlay::TapOrder(Customer customer) {
    TapObject(*customer->Owner().Find("Balloon"));
}

void RestaurantPlay::UntilRatingAsked() {
    game.Until(
        [] {
            // A prompt that is on top but still moving does not count, so the tap that follows
            // meets it at rest.
            const Ref<NavigationItem> top = Marrow::PopUp()->GetPopupIfIsOnTop("RateUsPopup");
            return top && !top->Animating();
        },
        2s);
}

void RestaurantPlay::PutOffRating() {
    UntilRatingAsked();
    game.Tap("RateUsPopup/Panel/Body/RemindMeLater");
    // This waits for every popup to close, so the rating prompt has to be the only one open.
    game.Until([] { return !Marrow::PopUp()->IsAnyPopupOpen(); }, 2s);
}

void RestaurantPlay::TapObject(const GameObject& object) {
    // Objects are compared by address, which tells apart several of the same name, such as the
    // customers' balloons.
    for (const SeenObject& seen : game.Look()) {
        if (seen.object == &object) return game.Tap(seen.path);
    }
    throw DriverError(object.Path() + " is not in sight");
}

void RestaurantPlay::MeetNewcomer() {
    const NewCustomerBFD& overlay = *KNGameManager::BFDs()->NewCustomerBfd();
    game.Until([&] { return overlay.IsShowing(); }, 10s);
    game.UntilTappable("NewCustomer/Overlay/Panel/Ok", 3s);
    game.Tap("NewCustomer/Overlay/Panel/Ok");
    game.Until([&] { return !overlay.IsShowing(); }, 3s);
}

void RestaurantPlay::CookAndServe(std::initializer_list<std::string_view> ingredients) {
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    for (const std::string_view name : ingredients) game.Tap(fmt::format("Buttons/{}", name));
    // All eight taps are sent whatever the dish is, and the finished order is looked for only
    // afterwards.
    for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
    game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
    game.Tap("Drop1");
    game.Until([] { return !InKitchen(); }, 5s);
    // The first return from the kitchen brings an interstitial.
    CloseVideo(game);
}

void RestaurantPlay::ToggleDecorationMode() {
    // Reading the mode before the tap lets the same step serve both ways: it waits for whichever
    // state was not there.
    const bool wasOn = InDecorationMode();
    game.UntilTappable("Decoration/Button", 3s);
    game.Until([] { return KNGameManager::MainHud()->Decoration()->DecorationButton()->Interactable(); }, 3s);
    game.Tap("Decoration/Button");
    game.Until([&] { return InDecorationMode() != wasOn; }, 3s);
    game.Wait(1s);
}

void RestaurantPlay::BuyLook(std::string_view piece, int cell) {
    const std::string name = fmt::format("Cell-{}", cell);
    game.Tap(piece);
    game.UntilTappable(name, 2s);
    game.Wait(0.5);
    game.Tap(name);
    game.Tap(name);
}

void RestaurantPlay::EarnFirstStarByTheTable() {
    game.SetVar("Ratings:R1_CurrentPoints", "3");
    game.SetVar("Currency:Currency_0_coins", "260");
    // The toggle only flips the mode, so this step has to begin with decoration mode off.
    ToggleDecorationMode();
    BuyLook("Table10(Clone)", 2);
}

void RestaurantPlay::TravelToRestaurant(int scene) {
    game.Tap("MainButton");
    game.Wait(1s);
    game.Tap("Menu/Map");
    game.Wait(1s);
    game.Tap(fmt::format("Restaurant{}/Card", scene));
    // The scene's number alone is not enough; the object pool must be set as well before anything
    // is tapped there.
    game.Until([scene] { return NSceneManager::LastLoadedSceneId() == scene && GOPooler::Instance()->PoolerSet(); },
               10s);
    game.Until([&] { return !game.Sees("Curtain/Left"); }, 2s);
}

void RestaurantPlay::EnterMendedRamenHouse() {
    game.SetVar("Ratings:R1_Rating", "5");
    game.SetVar(kOwnsRamenHouse, "1");
    game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
    game.SetVar("User:MainBarRepaired_R2", "true");
    // Its lesson would take only the ingredients that it points at.
    game.SetVar("TutorialsExtras:R2_KitchenTutorialComplete", "True");
    TravelToRamenHouse();
    // Called off after the journey, so that it is the arrived restaurant's waves that stop.
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
}
