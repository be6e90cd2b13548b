/*
 * Keeps one NamedDates store for the app, built with the DateKey prefix, and passes reads and
 * updates to it.
 */
#include "core/time/DatesManager.h"

#include "engine/object/AppState.h"
#include "save/dates/NamedDates.h"

namespace {

PerApp<NamedDates> dates{NamedDates(DatesManager::DateKey)};

}  // namespace

DateTime DatesManager::GetDate(std::string_view key) {
    return dates->Get(key);
}

void DatesManager::UpdateDate(std::string_view key, DateTime date) {
    dates->Update(key, date);
}
