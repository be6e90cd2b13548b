/*
 * Mixes voices of a constant level into float buffers and judges length, loudness and smoothness
 * from the samples alone. The helper Render hands over the whole list of voices before mixing. A
 * voice is known by its id from one call to the next, and one that is no longer listed fades out.
 */
#include "engine/audio/VoiceBlender.h"

#include "engine/audio/Waveform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 8000;

/// A tenth of a second at a steady half of full scale, on which any click stands out.
Voice Steady(std::uint64_t id) {
    return {id, std::make_shared<Waveform>(kRate, 1, std::vector<std::int16_t>(kRate / 10, 16384))};
}

std::vector<float> Render(VoiceBlender& blender, const std::vector<Voice>& voices, int frames) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
    blender.SetVoices(voices);
    blender.Render(stereo);
    return stereo;
}

TEST(VoiceBlender, PitchAndTheDeviceRateSetHowLongASoundLasts) {
    VoiceBlender blender(4 * kRate);
    Voice voice = Steady(1);
    voice.pitch = 2;

    const auto heard = std::ranges::count_if(Render(blender, {voice}, kRate), [](float s) { return s > 0.25f; });
    // 0.1 s at double pitch lasts 0.05 s, or 1600 frames at the device's 32000. Both channels are
    // counted, hence the halving.
    EXPECT_NEAR(heard / 2, 2 * kRate / 10, 2);  // NOLINT(bugprone-integer-division): whole frames, on both sides
    EXPECT_EQ(std::ranges::max(Render(blender, {voice}, 100)), 0) << "a voice that is still listed does not restart";
}

TEST(VoiceBlender, ALoopStartsRepeatsAndStopsWithoutAClick) {
    VoiceBlender blender(kRate);
    Voice voice = Steady(1);
    voice.loop = true;
    EXPECT_LT(Render(blender, {voice}, 200).front(), 0.02f);
    // 8000 frames cross the seam of the 800-frame sound ten times without a dip.
    EXPECT_FLOAT_EQ(std::ranges::min(Render(blender, {voice}, kRate)), 0.5f);

    const std::vector<float> fade = Render(blender, {}, 200);
    EXPECT_GT(fade.front(), 0.48f);
    EXPECT_EQ(fade.back(), 0);
}

TEST(VoiceBlender, ManyLoudVoicesStayWithinFullScale) {
    VoiceBlender blender(kRate);
    // Simply added, the four would reach 2.
    EXPECT_NEAR(std::ranges::max(Render(blender, {Steady(1), Steady(2), Steady(3), Steady(4)}, 50)), 0.95f, 0.0501f);
}

}  // namespace
