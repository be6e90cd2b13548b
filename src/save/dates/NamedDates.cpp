/*
 * Keeps a list of names and dates in memory and mirrors it in the preferences as numbered index
 * keys plus one key per name. Get, Add and Save load the list first if nothing has, and Update
 * does so through Add.
 */
#include "save/dates/NamedDates.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

DateTime NamedDates::Get(std::string_view name) {
    LoadOnce();
    const DateTime* date = Find(name);
    return date ? *date : DateTime::Min();
}

void NamedDates::Update(std::string_view name, DateTime date) {
    // Guarantees an entry, so Find cannot return null on the next line.
    Add(name, date);
    *Find(name) = date;
    Save();
}

void NamedDates::Add(std::string_view name, DateTime date) {
    LoadOnce();
    if (!Find(name)) dates.emplace_back(name, date);
}

void NamedDates::Load() {
    dates.clear();
    // Set before the loop because Add calls LoadOnce, which would otherwise start Load again
    // without end.
    dataLoaded = true;
    for (std::size_t i = 0; Prefs().HasKey(IndexKey(i)); ++i) {
        const std::string name = Prefs().GetString(IndexKey(i));
        // A skipped name leaves no gap in the list. If the second of three names has no date, Save
        // writes the others under 0 and 1 and deletes index key 2.
        if (!Prefs().HasKey(name)) continue;
        if (const std::optional<DateTime> date = DateTime::Parse(Prefs().GetString(name))) {
            Add(name, *date);
        } else {
            // The date counts as never set, and the next write mends it.
            Log::Fault("The saved date \"{}\" cannot be read: \"{}\". It counts as never set.", name,
                       Prefs().GetString(name, Prefs().Get(name).Dump()));
        }
    }
}

void NamedDates::Save() {
    LoadOnce();
    for (std::size_t i = 0; i < dates.size(); ++i) {
        Prefs().SetString(IndexKey(i), dates[i].first);
        Prefs().SetString(dates[i].first, dates[i].second.ToString());
    }
    for (const std::string& key : Prefs().Keys()) {
        if (!key.starts_with(indexPrefix)) continue;
        const std::optional<int> index = NumberText::ParseInt(key.substr(indexPrefix.size()));
        if (index && *index >= std::ssize(dates)) Prefs().DeleteKey(key);
    }
}

void NamedDates::LoadOnce() {
    if (!dataLoaded) Load();
}

DateTime* NamedDates::Find(std::string_view name) {
    for (auto& [key, date] : dates) {
        if (key == name) return &date;
    }
    return nullptr;
}
