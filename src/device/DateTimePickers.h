#pragma once

#include "engine/object/Callback.h"

/// The system's date and time pickers: `Service<DateTimePickers>()`. Each call returns at once and answers with the
/// picked date or time; one closed without a pick does not answer.
class DateTimePickers {
public:
    virtual ~DateTimePickers() = default;
    /// Month 1 to 12, day 1 to 31.
    virtual void PickDate(int year, int month, int day, Callback<int, int, int> onPicked) = 0;
    /// Hour 0 to 23.
    virtual void PickTime(int hour, int minute, Callback<int, int> onPicked) = 0;
};

/// Stands in for the pickers with a dialog that steps the shown date by a day, or the time by an hour, either way.
/// The calls are "Pickers.Date" and "Pickers.Time", with what they were shown.
class LocalDateTimePickers final : public DateTimePickers {
public:
    void PickDate(int year, int month, int day, Callback<int, int, int> onPicked) override;
    void PickTime(int hour, int minute, Callback<int, int> onPicked) override;
};
