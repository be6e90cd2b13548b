/*
 * Keeps the number of watched ads in the preferences and derives the step from it on demand.
 */
#include "services/analytics/ConversionValueUpdater.h"

#include <algorithm>

#include "device/Preferences.h"

namespace {

constexpr std::string_view kAdsWatchedKey = "AdsWatched";

}  // namespace

void ConversionValueUpdater::AdWatched() {
    Prefs().SetInt(kAdsWatchedKey, Prefs().GetInt(kAdsWatchedKey) + 1);
    SendConversion();
}

int ConversionValueUpdater::SendConversion() {
    return GetPosition(Prefs().GetInt(kAdsWatchedKey), adsConversionValue);
}

int ConversionValueUpdater::GetPosition(double value, std::span<const int> thresholds) {
    // For 25 the first threshold above is 60, at index 4, giving 3. From 300 on none is above,
    // giving 7.
    const auto above = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > value; });
    return static_cast<int>(above - thresholds.begin()) - 1;
}
