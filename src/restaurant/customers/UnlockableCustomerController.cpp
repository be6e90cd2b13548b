/*
 * Adds a first meeting to the ordinary customer, steered by a saved variable that reaches 2 once
 * the player has met it. Until then creation does only a minimal set-up, and the spawn in a
 * session with a new client marks it as new and offers it to the pool. The introduction then waits
 * until it gets a seat, straight from the door or after the line.
 */
#include "restaurant/customers/UnlockableCustomerController.h"

#include "core/hub/SceneManagers.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/celebrations/Celebrations.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/movement/CustomerBaseMovement.h"
#include "restaurant/waves/SessionManager.h"
#include "ui/hud/HudFace.h"

void UnlockableCustomerController::Describe(Schema<UnlockableCustomerController>& s) {
    s.Extends<CustomerController>();
    s.Field("customerVariable", &UnlockableCustomerController::customerVariable).Required();
    s.Field("nameKey", &UnlockableCustomerController::nameKey).Names("string");
}

void UnlockableCustomerController::OnCreate() {
    // A value of 2 takes the full base set-up; 0 and 1 fall through to the few fields set below.
    if (CustomerVariable() > 1) return CustomerController::OnCreate();
    // Not met yet: the rating queues it, and it joins the pool once it has come in.
    pooler = GOPooler::Instance();
    customerManager = SceneManagers::Get<CustomerManager>();
    originalActivity = true;
}

void UnlockableCustomerController::CheckContent(ContentCheck& check) {
    const auto stores = Assets().LoadAll<NStoreObject>("Stores");
    // All three must agree: the store's name prefix, the product found by the variable's id, and
    // that product's name key. A right id with another name still counts as a problem.
    const bool counted = std::ranges::any_of(stores, [&](const Ref<NStoreObject>& store) {
        const ProductObject* guest = store->GetProductByGUID(customerVariable.IdVariable());
        return store->storeName.starts_with("Customers") && guest && guest->nameKey == nameKey;
    });
    if (!counted) {
        check.Problem(Owner(), fmt::format("its customerVariable counts no guest \"{}\" of the album "
                                           "(tables/Items/Customers*.json)",
                                           nameKey));
    }
}

void UnlockableCustomerController::AddThisToPoolTemplates() {
    // A met customer is skipped once the pooler is set. An unmet one always goes on, which
    // OnObjectSpawned relies on.
    if (CustomerVariable() > 1 && pooler->PoolerSet()) return;
    OfferAsTemplate();
}

void UnlockableCustomerController::OnObjectSpawned() {
    if (SceneManagers::Get<SessionManager>()->CurrentSessionData()->NewClientAppeared() && CustomerVariable() <= 1) {
        isNewCustomer = true;
        // Taken off the waiting list now that it has come, so it is not brought in as new again.
        std::erase(customerManager->customersSetToAppear, Ref<CustomerController>(this));
        AddThisToPoolTemplates();
    }
    CustomerController::OnObjectSpawned();
}

void UnlockableCustomerController::SetEntryBehaviour() {
    SetInteractionState(false);
    Animate("Client_Walk");
    const int seat = ChooseSeat();
    // A free seat is not enough: if anyone is in line, the newcomer joins behind them rather than
    // overtaking.
    if (seat >= 0 && customerManager->QueueManager()->currentCustomersWaiting.empty()) {
        if (isNewCustomer) SetNewCustomer();
        GetCustomerRestaurantInfo(seat);
    } else {
        JoinLine();
    }
}

void UnlockableCustomerController::SetTakingSeatBehaviour() {
    if (isNewCustomer) SetNewCustomer();
    CustomerController::SetTakingSeatBehaviour();
}

void UnlockableCustomerController::SetNewCustomer() {
    if (const Ref<Celebrations> celebrations = SceneManagers::Get<Celebrations>())
        celebrations->CelebrateNewCustomer(unlockSprite, nameKey);
    if (HudFace* hud = HudFace::Current()) hud->ToggleAlert(HudAlert::Client, true);
    SetCustomerVariable(kMet);
    // Cleared so that the later seat-taking step does not celebrate the same customer again.
    isNewCustomer = false;
}
