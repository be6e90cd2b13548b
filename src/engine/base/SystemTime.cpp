// Where the C library's time_t has 32 bits by default (glibc on 32-bit ARM), these ask for its 64-bit time functions.
// They must come before any header, so this file is built without the precompiled ones.
#define _FILE_OFFSET_BITS 64  // NOLINT(bugprone-reserved-identifier): the C library reads these names
#define _TIME_BITS 64         // NOLINT(bugprone-reserved-identifier): as above

#include "engine/base/SystemTime.h"

#include <time.h>

#include <algorithm>
#include <ctime>

#if defined(__ANDROID__) && !defined(__LP64__)
#include <time64.h>
#endif

namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kFirstSecond = (DateTime::Min() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
constexpr std::int64_t kLastSecond = (DateTime::Max() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;

#if defined(__ANDROID__) && !defined(__LP64__)
// Bionic keeps a 32-bit time_t on 32-bit devices, with 64-bit twins of the zone functions. Its clock hands on the low
// 32 bits of the kernel's count, which, read as unsigned, hold until 2106.
std::int64_t Seconds(time_t seconds) {
    return static_cast<std::uint32_t>(seconds);
}
bool ToLocal(std::int64_t seconds, tm& local) {
    const time64_t moment = seconds;
    return localtime64_r(&moment, &local) != nullptr;
}
#else
static_assert(sizeof(time_t) >= sizeof(std::int64_t), "the system's clock is to be read with a 64-bit time_t");
std::int64_t Seconds(time_t seconds) {
    return seconds;
}
bool ToLocal(std::int64_t seconds, tm& local) {
    const time_t moment = seconds;
    return localtime_r(&moment, &local) != nullptr;
}
#endif

}  // namespace

SystemTime::Moment SystemTime::Now() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return {Seconds(now.tv_sec), static_cast<std::int32_t>(now.tv_nsec)};
}

DateTime SystemTime::UtcDate(Moment moment) {
    const std::int64_t seconds = std::clamp(moment.seconds, kFirstSecond, kLastSecond);
    return DateTime::UnixEpoch() +
           TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond + moment.nanoseconds / kNanosecondsPerTick);
}

TimeSpan SystemTime::UtcOffsetAt(std::int64_t seconds) {
    // Unlike `localtime`, `localtime_r` need not look at `TZ` again, so a change of the zone is read here.
    tzset();
    tm local{};
    return ToLocal(seconds, local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}
