/*
 * Turns the paths below a piece of furniture into seats once the piece is ready for guests.
 * CheckIfAvailable asks the virtual IsReadyForGuests, then either UnlockTable registers the seats
 * or HidePaths switches the paths off. The unlocked flag keeps registering to once until
 * BlockTable clears it, and SetAfterRepair starts the way in again. The bar and the belt change
 * the test for readiness, the belt also the moment of registering, and a self-service piece checks
 * the whole room before it registers anything.
 */
#include "restaurant/seats/TableAvailability.h"

#include "core/hub/SceneManagers.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/tables/SpecialTable.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "staff/repair/BrokenActivityController.h"

namespace {

/// The pool holds this many customers beyond those who can sit, for the line and the way out.
constexpr int kSpareCustomers = 10;

CustomersPathManager& SeatRegistry() {
    return *SceneManagers::Get<CustomerManager>()->PathManager();
}

}  // namespace

void TableAvailability::Describe(Schema<TableAvailability>& s) {
    s.Field("pathType", &TableAvailability::pathType);
}

void TableAvailability::OnCreate() {
    pooler = GOPooler::Instance();
    controller = GetComponentInParent<RestaurantDecorationController>();
    paths = Owner().GetComponentsInChildren<PathToTable>(Include::Inactive);
    ListenWhileShown(pooler->OnPoolerSet, &TableAvailability::AddSpotsToPools);
}

void TableAvailability::OnStart() {
    CheckIfAvailable();
}

bool TableAvailability::IsReadyForGuests() const {
    // Furniture with no decoration controller above it is ready from the start. With one, a
    // currentSprite below 0 means that nothing has been placed yet.
    return !controller || (controller->ItemJson().currentSprite >= 0 && !controller->AwaitsRepair());
}

void TableAvailability::CheckIfAvailable() {
    if (IsReadyForGuests()) {
        UnlockTable();
    } else {
        HidePaths();
    }
}

void TableAvailability::UnlockTable() {
    RegisterSeats(pathType, 0, configuredPaths);
}

void TableAvailability::RegisterSeats(::PathType type, int step, Seats& registered) {
    // The flag is set before the loop, so a repeated call from a repair or from the room check
    // registers no seat twice.
    if (std::exchange(unlocked, true)) return;
    for (const Ref<PathToTable>& path : paths) {
        path->Owner().SetActive(true);
        registered.push_back(SeatRegistry().GetAvailableTablePath(path, type, step));
    }
}

void TableAvailability::HidePaths() {
    for (const Ref<PathToTable>& path : paths) path->Owner().SetActive(false);
}

void TableAvailability::SetAfterRepair() {
    // Unlocking comes first: it activates the paths, and the pools grow by the number of active
    // ones.
    UnlockTable();
    AddSpotsToPools();
}

void TableAvailability::BlockTable() {
    // Lets SetAfterRepair register the seats again, with new records, since Withdraw takes the old
    // ones off the list.
    unlocked = false;
    HidePaths();
    for (const SeatRef& seat : configuredPaths) SeatRegistry().Withdraw(seat);
}

void TableAvailability::AddSpotsToPools() {
    if (std::exchange(spotsAdded, true)) return;
    const auto seats = std::ranges::count_if(paths, [](const auto& path) { return path->Owner().ActiveSelf(); });
    const Pool& customers = pooler->pools.at(pooler->GetPoolIdx(CustomerController::kPool));
    for (int seat = 0; seat < seats; ++seat) {
        // Each active seat adds at most one customer, and only while the pool is short. With 8
        // seats in the registry the pool needs 18, so one of 16 is grown and one of 18 is left
        // alone.
        if (customers.size < std::ssize(SeatRegistry().Paths()) + kSpareCustomers) pooler->GrowPool(customers.tag, 1);
    }
    if (seats == 0 || pathType == ::PathType::Special) return;
    pooler->GrowPool("customersFood", 1);
    pooler->GrowPool("coins", 1);
}

bool MainBarAvailability::IsReadyForGuests() const {
    return !controller || controller->CheckUnlockStatus();
}

bool BeltAvailability::IsReadyForGuests() const {
    const auto belt = GetComponentInParent<BeltAnimationController>();
    return belt && belt->CheckIfActivityIsRepaired();
}

void BeltAvailability::OnStart() {
    StartRoutine(RegisterAfterTheOthers());
}

Routine BeltAvailability::RegisterAfterTheOthers() {
    // Seats fill in the order of their registering, and the belt's guests pay nothing at their places: the bar and
    // the tables, which start in the same frame, come first.
    co_await EndOfFrame{};
    CheckIfAvailable();
}

void BeltAvailability::UnlockTable() {
    TableAvailability::UnlockTable();
    // The table may have started full before its seats were there.
    if (const auto table = GetComponent<SpecialTableBehaviour>()) table->OnSeatsRegistered();
}

void BeltAvailability::SetAfterRepair() {
    // The base call unlocks through the belt's own UnlockTable, so the special table hears of its
    // seats before its balloon is toggled.
    TableAvailability::SetAfterRepair();
    if (const auto table = GetComponent<SpecialTableBehaviour>()) table->ToggleBalloonAndInteraction();
}

void SelfServiceTableAvailability::Describe(Schema<SelfServiceTableAvailability>& s) {
    s.Extends<TableAvailability>();
    s.Field("step", &SelfServiceTableAvailability::step);
}

bool SelfServiceTableAvailability::IsReadyForGuests() const {
    return repaired || (controller && controller->CheckUnlockStatus());
}

void SelfServiceTableAvailability::CheckIfAvailable() {
    if (IsReadyForGuests()) {
        CheckIfAvailableRoom();
    } else {
        HidePaths();
    }
}

void SelfServiceTableAvailability::UnlockTable() {
    RegisterSeats(::PathType::SelfService, step, selfServiceSeats);
}

void SelfServiceTableAvailability::SetAfterRepair() {
    repaired = true;
    CheckIfAvailable();
}

// With only the counter repaired this returns false and registers nothing; when the first table
// follows, both register in one pass. A later table runs the pass again, and the unlocked flag
// skips the pieces already in.
bool SelfServiceTableAvailability::CheckIfAvailableRoom() {
    auto pieces = FindObjectsOfType<SelfServiceTableAvailability>();
    std::erase_if(pieces, [](const auto& piece) { return !piece->IsReadyForGuests(); });
    const auto has = [&](FurnitureType type) {
        return std::ranges::any_of(pieces,
                                   [&](const auto& p) { return p->controller && p->controller->Type() == type; });
    };
    if (!has(FurnitureType::Table) || !has(FurnitureType::MainTable)) return false;
    for (const auto& piece : pieces) {
        piece->UnlockTable();
        piece->AddSpotsToPools();
    }
    return true;
}
