#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ContentName.h"
#include "services/ads/ToolAdsManager.h"

/// What every button that pays for a rewarded video does alike.
namespace RewardedOffer {

/// The toast that says no video can be shown now.
inline const ContentName kNoVideoNote{"string", "Info_NoAdAvailable"};

/// Shows the placement when a video is ready; otherwise the no-video toast for 3 s, and false.
bool Show(ToolAdsManager::VideoCallback callback, std::string_view placement);
/// Tells the game manager that a video was watched, which spares the player the next interstitial.
void MarkWatched();
/// Hours, minutes and seconds, two digits each: "01:00:00".
std::string Countdown(TimeSpan left);

}  // namespace RewardedOffer
