#pragma once

// What a player does with the placeholder video, once the game has asked for one. Each returns with the result told.

#include "app/driver/Driver.h"
#include "core/hub/Marrow.h"
#include "services/ads/ToolAdsManager.h"

inline void CloseVideo(Driver& game) {
    game.UntilTappable("CloseAd");
    game.Tap("CloseAd");
    game.Until([] { return !Marrow::Ads()->IsShowingAds(); });
}

inline void WatchVideo(Driver& game) {
    game.Until([&] { return game.Sees("AdVideo/Earned"); });
    CloseVideo(game);
}
