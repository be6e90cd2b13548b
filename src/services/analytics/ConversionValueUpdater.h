#pragma once

#include <array>
#include <span>

/// Counts the ads seen since install, and turns the count into the step that install attribution asks for on some
/// platforms. This build reports the step to nobody.
namespace ConversionValueUpdater {

inline constexpr std::array adsConversionValue{0, 1, 10, 20, 60, 85, 200, 300};

void AdWatched();
/// The present step.
int SendConversion();
/// The index of the last of the ascending thresholds that `value` has reached; -1 below the first.
int GetPosition(double value, std::span<const int> thresholds);

}  // namespace ConversionValueUpdater
