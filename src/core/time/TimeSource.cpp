/*
 * Keeps a per-app clock that follows the device until an SNTP reply gives it the network's time.
 * UpdateCache, called once a frame, moves the cached time on and retries Init until one attempt
 * succeeds; after that the clock runs on frame deltas alone. Init turns the reply read by NetTime
 * into local time. Readers see the cached time only once isInitialized is set, and Now puts a
 * simulated time before both.
 */
#include "core/time/TimeSource.h"

#include <span>

#include "device/Datagrams.h"
#include "device/Settings.h"
#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace {

constexpr std::uint16_t kSntpPort = 123;
constexpr int kSntpTimeoutMs = 1000;
constexpr std::size_t kSntpPacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t kSntpRequestHeader = 0x1B;
constexpr std::size_t kTransmitTimeOffset = 40;
constexpr double kFailed = -1;
constexpr float kRetrySeconds = 1;
constexpr int kDayTurnsAtHour = 8;

struct State {
    std::optional<DateTime> simulatedTime;
    DateTime cachedTime;
    bool isInitialized = false;
    float tryInitTimer = 0;
    int failNum = 0;
};
PerApp<State> state;

/// Whole days from 1899-12-30 to the date of `time`, so that the number turns at midnight, as every other day does.
int DayNumber(DateTime time) {
    return (time.Date() - DateTime(1899, 12, 30)).Days();
}

// Returns 64 bits so that NetTime can multiply a full 32-bit value by 1000 without overflow.
std::uint64_t BigEndian32(std::span<const std::uint8_t> bytes) {
    std::uint64_t number = 0;
    for (const std::uint8_t byte : bytes.first(4)) number = number << 8 | byte;
    return number;
}

}  // namespace

DateTime TimeSource::Now() {
    return state->simulatedTime ? *state->simulatedTime : CurrentTime();
}

DateTime TimeSource::CurrentTime() {
    return state->isInitialized ? state->cachedTime : Time::DeviceNow();
}

int TimeSource::Today() {
    return DayNumber(CurrentTime());
}

int TimeSource::Day() {
    const DateTime now = Now();
    // Before 08:00 the previous day still counts: 1900-01-02 is day 3, so 07:59 on that date gives
    // 2 and 08:00 gives 3.
    return DayNumber(now) - (now.Hour() < kDayTurnsAtHour ? 1 : 0);
}

void TimeSource::SetSimulatedTime(DateTime simTime) {
    state->simulatedTime = simTime;
}

void TimeSource::UpdateCache() {
    state->cachedTime = state->cachedTime.AddSeconds(Time::Delta());
    if (state->isInitialized) return;
    state->tryInitTimer += Time::Delta();
    if (state->tryInitTimer <= kRetrySeconds) return;
    // Subtracting keeps the overshoot, so a timer at 1.02 goes on from 0.02 and the attempts do
    // not drift.
    state->tryInitTimer -= kRetrySeconds;
    Init();
}

void TimeSource::Init() {
    // An even failure count, including the initial 0, asks the second server; an odd one asks the
    // first. NetTime raises the count on failure, which is what makes them alternate.
    const double milliseconds = state->failNum % 2 == 1 ? NtpTime() : SecondServerTime();
    state->isInitialized = milliseconds != kFailed;
    if (!state->isInitialized) {
        state->cachedTime = Time::DeviceNow();
        return;
    }
    Log::Info("Time pulled from the internet!");
    // The reply counts from 1900 in UTC. Adding the offset makes it local, like the device time
    // that CurrentTime gives before the fetch.
    state->cachedTime = DateTime(1900, 1, 1).AddMilliseconds(milliseconds) + Time::UtcOffset();
}

double TimeSource::NtpTime() {
    return NetTime(Service<Settings>().Text("timeServer"));
}

double TimeSource::SecondServerTime() {
    return NetTime(Service<Settings>().Text("secondTimeServer"));
}

double TimeSource::NetTime(const std::string& server) {
    std::vector<std::uint8_t> request(kSntpPacketSize);
    request[0] = kSntpRequestHeader;
    const Datagrams::Reply reply = Service<Datagrams>().Exchange(server, kSntpPort, request, kSntpTimeoutMs);
    // A failed exchange with too few bytes ends here as well. The check also keeps the reads of
    // bytes 40 to 47 below within the reply.
    if (reply.bytes.size() < kSntpPacketSize) {
        Log::Warning("Could not get {} time", server);
        Log::Warning("{}", reply.error.empty() ? "The reply is too short" : reply.error);
        ++state->failNum;
        return kFailed;
    }
    const auto stamp = std::span(reply.bytes).subspan(kTransmitTimeOffset);
    Log::Info("Time pulled from {}", server);
    // The stamp is 32 bits of whole seconds, then 32 bits of binary fraction. A fraction of
    // 0x80000000 times 1000, shifted right by 32, gives 500 ms.
    return static_cast<double>(BigEndian32(stamp) * 1000 + (BigEndian32(stamp.subspan(4)) * 1000 >> 32));
}
