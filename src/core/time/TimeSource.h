#pragma once

#include <string>

#include "engine/base/DateTime.h"

/// What the game clock is built on: a simulated time if one is set, else the network's time if it has been fetched,
/// else the device's local time. The shipped game neither simulates nor fetches.
namespace TimeSource {

DateTime Now();
/// As `Now`, but never the simulated time.
DateTime CurrentTime();
/// The day number of `CurrentTime`, from 1899-12-30.
int Today();
/// The day number of `Now`, for a day that turns at 08:00.
int Day();
void SetSimulatedTime(DateTime simTime);

/// The network clock's step for one frame: until it has the time, it asks once a second.
void UpdateCache();
/// One attempt to fetch the time. The two servers take turns after a failure.
void Init();

/// These block, and give milliseconds since 1900-01-01 UTC, or -1 on failure.
double NtpTime();
double SecondServerTime();
double NetTime(const std::string& server);

}  // namespace TimeSource
