#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

/// Notices when the device's clock has been moved back since it was last shown, and keeps count for the support mail.
class TimeTravelerController : public Component {
public:
    static void Describe(Schema<TimeTravelerController>& s);
    /// "-(2)*" after two such moves; empty with none, or with no controller.
    static std::string Mark();

    void OnCreate() override;
    void OnShown() override { CompareDates(); }

private:
    void CompareDates();
    std::string GetMarkString() const;

    /// Leaving either out turns the check off.
    PersistentVariable<DateTime> lastDateGuid;
    PersistentVariable<std::string> markGuid;
    /// One "*" for each move.
    std::string timeTravelerMark;
};
