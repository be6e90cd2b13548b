/*
 * Adds the restaurant's component types to the given registry, in groups: visitors, managers,
 * customers, tables, ordering and seats. Between two of these groups it lets the game manager hand
 * its accessors to `SceneManagers`, by which the customers' code finds the other managers. The
 * last entry deals with paths to assets and adds no type.
 */
#include "restaurant/RegisterRestaurant.h"

#include "engine/assets/Registry.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/TransitionObject.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/TappableCustomers.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/ordering/ForgetfulCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/promote/PromoteReminder.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/SpecialTable.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "restaurant/visitors/AdCustomerController.h"
#include "restaurant/visitors/CoinDropperController.h"
#include "restaurant/waves/SessionManager.h"

// The types are template arguments of `Add`, so their headers are included here, while a caller
// needs no more than the forward declaration of `Registry`.
void RegisterRestaurant(Registry& registry) {
    registry.Add<AdCustomerController, EventCustomerController, CoinDropperController, CoinDropperMovement>();
    registry.Add<KNGameManager, RestaurantManager, TransitionObject, SessionManager, RestaurantSessionData>();
    // `CustomerController` asks `SceneManagers` for the customer manager as it is created, and for
    // others as it spawns and sits, so this has to run before the first customer exists.
    KNGameManager::ProvideManagers();
    registry.Add<CustomerManager, CustomerQueueManager, CustomerController, CharacterAnimations>();
    registry.Add<UnlockableCustomerController, SlowCustomerController, StinkyCustomerController,
                 WreckerCustomerController>();
    registry.Add<TableBehaviourAfterLeaving, MainBarBehaviourAfterLeaving, CollectCurrency, CustomerTableCurrency>();
    registry.Add<DirtyTable, ParticlesPerTable, ParticlesPerFood, ScrapsManager, Scraps>();
    registry.Add<SpecialTableBehaviour, SpecialTableCustomerBehaviour, BeltFood>();
    registry.Add<IdleManager, IdleCustomerBehaviour, ForgetfulCustomerBehaviour, Promote, PromoteReminder,
                 SpeedCookingButton>();
    registry.Add<CustomersPathManager, PathToTable, TableAvailability, MainBarAvailability, BeltAvailability,
                 SelfServiceTableAvailability>();
    // These paths get the same "asset" kind that `RestaurantManager` names for its `kitchenPath`.
    registry.AddReference<ParticlesPerTable>("asset", &ParticlesPerTable::EffectPaths);
}
