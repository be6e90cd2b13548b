/*
 * Keeps one shared record for each registered seat and answers searches over those on offer.
 * GetAvailableTablePath makes the record and returns it to its caller, while paths holds the seats
 * that the searches walk, in order. The special and self-service lists are groups beside it: a
 * seat can stay in its group while it is missing from paths. Searches read available and status
 * afresh each time, since holders of the record may change them.
 */
#include "restaurant/seats/CustomersPathManager.h"

#include <algorithm>
#include <iterator>

namespace {

template <class Test>
int FirstOffered(const Seats& seats, Test test) {
    const auto found =
        std::ranges::find_if(seats, [&](const SeatRef& seat) { return seat->IsOffered() && test(*seat); });
    return found == seats.end() ? -1 : static_cast<int>(found - seats.begin());
}

}  // namespace

SeatRef CustomersPathManager::GetAvailableTablePath(Ref<PathToTable> path, PathType type, int step) {
    const SeatRef seat = std::make_shared<CustomerPath>(CustomerPath{.component = path, .type = type, .step = step});
    if (type != PathType::SelfService) {
        paths.push_back(seat);
        if (type == PathType::Special) specialPaths.push_back(seat);
        return seat;
    }
    selfServePaths.push_back(seat);
    // A table of the room that registers before the counter waits in selfServePaths alone. If two
    // tables come first and then the counter, the counter enters paths ahead of them, and the
    // toggle below adds both.
    if (step == 0) {
        selfServeAvailable = true;
        mainSelfServePath = seat;
        paths.push_back(seat);
    }
    if (selfServeAvailable) ToggleCustomPaths(true, selfServePaths);
    return seat;
}

void CustomersPathManager::ToggleCustomPaths(bool status, const Seats& customPaths) {
    if (customPaths.empty()) return;
    if (!status) {
        std::erase_if(paths, [type = customPaths.front()->type](const SeatRef& seat) { return seat->type == type; });
        return;
    }
    for (const SeatRef& seat : customPaths) {
        if (std::ranges::find(paths, seat) == paths.end()) paths.push_back(seat);
    }
}

void CustomersPathManager::Withdraw(const SeatRef& seat) {
    // Clearing the flag matters as well as the erasing, because the group lists and other holders
    // keep the record.
    seat->available = false;
    std::erase(paths, seat);
}

void CustomersPathManager::ClearPaths() {
    paths.clear();
    specialPaths.clear();
    selfServePaths.clear();
    mainSelfServePath = nullptr;
    selfServeAvailable = false;
}

int CustomersPathManager::GetAvailableSeatPathIdx() const {
    return FirstOffered(paths, [](const CustomerPath& seat) { return seat.step == 0; });
}

int CustomersPathManager::GetAvailableSeatPathIdx(PathType type, int step) const {
    return FirstOffered(paths, [&](const CustomerPath& seat) { return seat.type == type && seat.step == step; });
}

int CustomersPathManager::GetAvailableNormalSeatIdx() const {
    return FirstOffered(paths, [](const CustomerPath& seat) { return seat.type == PathType::Normal; });
}

int CustomersPathManager::GetAvailablePathsCount() const {
    return static_cast<int>(std::ranges::count_if(paths, &CustomerPath::IsOffered));
}

Seats CustomersPathManager::GetAvailablePathsList() const {
    Seats offered;
    std::ranges::copy_if(paths, std::back_inserter(offered), &CustomerPath::IsOffered);
    return offered;
}

Seats CustomersPathManager::GetAvailablePathsListByType(PathType type) const {
    Seats offered = GetAvailablePathsList();
    std::erase_if(offered, [&](const SeatRef& seat) { return seat->type != type; });
    return offered;
}

bool CustomersPathManager::CheckIfRestaurantEmpty() const {
    // Dirt does not count here: a dirty seat that is available leaves the restaurant empty, and so
    // does a list with no seats.
    return std::ranges::all_of(paths, &CustomerPath::available);
}
