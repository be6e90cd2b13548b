/*
 * Keeps a dialogue waiting until guests exist and none of them is still entering, queuing or
 * taking a seat.
 */
#include "tutorial/blocks/WaitForSeatedGuests.h"

#include "restaurant/customers/CustomerController.h"

namespace {

bool AllSeated() {
    const std::vector<Ref<CustomerController>> guests = FindObjectsOfType<CustomerController>();
    // An empty room does not count as seated; otherwise the dialogue would go on before a guest
    // has come in.
    return !guests.empty() && std::ranges::none_of(guests, [](const Ref<CustomerController>& guest) {
        const CustomerState state = guest->State();
        return state == CustomerState::Entry || state == CustomerState::Queuing || state == CustomerState::TakingSeat;
    });
}

}  // namespace

Routine WaitForSeatedGuests::Hold() {
    co_await Until{[] { return AllSeated(); }};
    Continue();
}
