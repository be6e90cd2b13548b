/*
 * Turns a configured amount and its unit into a TimeSpan.
 */
#include "core/time/TimeObject.h"

void TimeObject::Describe(Schema<TimeObject>& s) {
    s.Field("value", &TimeObject::value);
    s.Field("type", &TimeObject::type);
}

TimeSpan TimeObject::Duration() const {
    switch (type) {
        case TimeObjectType::Miliseconds: return TimeSpan::FromMilliseconds(value);
        case TimeObjectType::Seconds: return TimeSpan::FromSeconds(value);
        case TimeObjectType::Minutes: return TimeSpan::FromMinutes(value);
        case TimeObjectType::Hours: return TimeSpan::FromHours(value);
        case TimeObjectType::Days: return TimeSpan::FromDays(value);
    }
    // Reached only when type holds none of the values listed above; the result is then a default
    // TimeSpan.
    return {};
}
