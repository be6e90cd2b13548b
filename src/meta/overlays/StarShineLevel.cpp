/*
 * Turns a share of stars into a decibel level, kept between silence and the player's level.
 */
#include "meta/overlays/StarShineLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

float StarShineLevel(float playerDecibels, int shone, int total) {
    const float silent = AudioMixerGroup::kSilentDecibels;
    if (total <= 0 || shone >= total) return std::max(playerDecibels, silent);
    if (shone <= 0) return silent;
    // One star of four at 0 dB gives 20 * log10(0.25), about -12 dB.
    const float share = static_cast<float>(shone) / static_cast<float>(total);
    return std::clamp(playerDecibels + 20 * std::log10(share), silent, std::max(playerDecibels, silent));
}
