#pragma once

#include "engine/assets/Asset.h"
#include "narrative/calendar/NDateModifierGroup.h"

/// Calendar windows, of which any one is enough. With none it holds always. Data writes one group, or a list.
struct NDateModifier {
    bool HasGroups() const { return !groups.empty(); }
    bool TimeInRange(DateTime time) const { return !HasGroups() || GetModifierGroupIndexInRange(time) >= 0; }
    /// -1 when no group contains `time`.
    int GetModifierGroupIndexInRange(DateTime time) const;
    /// The nearest coming date in any window, or else `time`.
    DateTime TimeRemaining(DateTime time) const;

    /// With no groups, both are the game clock's now.
    DateTime FindNearestEndDate() const;
    DateTime FindLatestEndDate() const;
    /// With no groups, `DateTime::Min()`.
    DateTime GetStartDate() const;
    /// Each once, in order of first appearance.
    std::vector<WeekDay> GetWeekdays() const;

    std::vector<NDateModifierGroup> groups;
};

template <>
struct Codec<NDateModifier> : CopiedByValue<NDateModifier> {
    static void Read(NDateModifier& modifier, const Json& json, Reader& reader);
    static Json Write(const NDateModifier&) { return {}; }
};

/// A date modifier that several rules share.
class NDateModifierPreset : public Asset {
public:
    static constexpr std::string_view DataFolderName = "DateModifierPresets";
    static constexpr std::string_view DataFolderFullPathInResources = DataFolderName;
    static constexpr std::string_view DataFolderFullPath = "Assets/Resources/DateModifierPresets";

    static void Describe(Schema<NDateModifierPreset>& s);

    bool TimeInRange(DateTime time) const { return dateModifier.TimeInRange(time); }
    DateTime TimeRemaining(DateTime time) const { return dateModifier.TimeRemaining(time); }

    NDateModifier dateModifier;
};
