#pragma once

#include <map>

#include "narrative/calendar/NDateRange.h"

/// The saved windows that the story opens and closes for activities, by activity id.
class NActivitiesAppearDates {
public:
    struct AppearDate {
        NDateRange dateRange;
        bool recentlyChanged = false;
    };

    static const std::map<int, AppearDate>& AppearDates();
    /// Reads the saved registry anew.
    static void Initialize();
    static void UpdateSavedData();

    static bool IsDateSet(int id) { return AppearDates().contains(id); }
    /// The full window for an activity that has none.
    static NDateRange GetDate(int id);
    /// Also gives the activity priority in its scene, if its rules ask for that.
    static void AddDate(int id, NDateRange range, bool save);
    static void RemoveSetDate(int id, bool save);
    static bool GetRecentlyChangedState(int id);
    static void SetRecentlyChangedState(int id, bool state, bool save);

    static std::string ActivitiesAppearDatesRawData();
    static void SetActivitiesAppearDatesRawData(const std::string& text);
};
