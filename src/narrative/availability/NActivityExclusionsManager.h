#pragma once

#include "narrative/activities/ActivityRef.h"

/// The activities that are available whatever their rules say. The list is kept in the preferences.
class NActivityExclusionsManager {
public:
    static constexpr std::string_view kStoredDataKey = "NActivityExclusionsStoredData";

    /// An id that names no activity gives an empty entry, and stays stored.
    static ActivityList ForcedToUnlockActivities();
    static bool IsForced(const NActivityData& activity);
    static void AddForcedActivity(const NActivityData& activity);
    static void RemoveForcedActivity(const NActivityData& activity);
    static void ClearForcedActivities();

    static std::string RawStoredData();
    static void ReadStoredData();
    static void WriteStoredData();
};
