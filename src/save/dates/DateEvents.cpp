/*
 * Offers free functions over one table of named dates, held per app. UpdateDatePair saves at once,
 * while AddDatePair changes only the table until something saves it.
 */
#include "save/dates/DateEvents.h"

#include "engine/object/AppState.h"
#include "save/ValueText.h"
#include "save/dates/NamedDates.h"

namespace DateEvents {
namespace {

PerApp<NamedDates> dates{NamedDates("SavedTime_Key_")};

}  // namespace

std::string DateToString(DateTime date) {
    return date.ToString();
}

DateTime StringToDate(std::string_view text) {
    return ValueText::Read<DateTime>(text, TypeData::DateTime);
}

void LoadDateData() {
    dates->Load();
}

void AddDatePair(std::string_view key, std::string_view dateString) {
    // The text is converted before the table is asked, so a bad one throws even for a name that is
    // already there.
    dates->Add(key, StringToDate(dateString));
}

void UpdateDatePair(std::string_view key, DateTime date) {
    dates->Update(key, date);
}

void SaveDates() {
    dates->Save();
}

DateTime GetDate(std::string_view key) {
    return dates->Get(key);
}

}  // namespace DateEvents
