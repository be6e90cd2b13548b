#pragma once

// The choices of the older promotion widgets, which need no scene.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "promo/crosspromo/gameslist/MarrowGames.h"

class Random;

namespace Marrowick::CrossPromotion::Rules {

/// The game that the interstitial promotes, as an index into `games`. The games above 1 come first, then those above
/// 0; among them up to eleven draws look for one that is not this game, and the last draw stands whatever it names.
/// This game is chosen outright only when it is the one game above 1 and at most one game is above 0.
std::optional<std::size_t> ChooseInterstitialGame(std::span<const MarrowGame> games, std::string_view gameName,
                                                  Random& random);

/// The three-banner promo's games, as indices into `games`. The first banner shows the list's first game unless that
/// is this game; the other two are drawn without replacement from the later games that are neither this game nor
/// the first banner's. A banner that the list cannot fill stays empty.
std::array<std::optional<std::size_t>, 3> DrawPromoBanners(std::span<const MarrowGame> games, std::string_view gameName,
                                                           Random& random);

}  // namespace Marrowick::CrossPromotion::Rules
