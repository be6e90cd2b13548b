/*
 * Parses short scores written in the tests, and checks the notes, the error messages and the
 * rendered samples. `Parse` supplies one sine instrument and the file name that the messages begin
 * with. The sound tests render a score with `Recording::Of` and measure its first channel.
 */
#include "synth/Recording.h"
#include "synth/Score.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

using Synth::Recording;

Synth::Score Parse(std::string_view text) {
    const auto instruments = Synth::ParseInstruments("instrument sine  partial 1 1 0  envelope 0.01 0.2", "kit");
    return Synth::ParseScore(text, "tune.score", instruments);
}

// The largest step between two neighbouring samples; a click shows as a jump steeper than the wave
// itself makes.
float LargestJump(const Recording::Channel& samples) {
    float jump = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    return jump;
}

TEST(Synth, ReadsRiffsChordsHoldsAndGlides) {
    // The riff lasts two steps, 1 s, and is played twice, so its second chord starts at 1 s as
    // notes 2 and 3. Eb4 is 63, and 75 after the transposition. A rest held for two steps follows,
    // then the glide from 78 to 81. That makes 4 + 2 + 1 = 7 steps of 0.5 s, or 3.5 s.
    const Synth::Score score = Parse("step 0.5\nriff two C4+Eb4! -\npart sine transpose 12  $two*2 . - F#4>A4 // end");

    const std::vector<Synth::Note>& notes = score.parts.at(0).notes;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[3].start, 1);
    EXPECT_EQ(notes[3].tone.pitch, 75);
    EXPECT_EQ(notes[3].tone.seconds, 1);
    EXPECT_GT(notes[3].velocity, notes[4].velocity);
    EXPECT_EQ(notes[4].tone.pitch, 78);
    EXPECT_EQ(notes[4].tone.endPitch, 81);
    EXPECT_EQ(score.seconds, 3.5);
}

TEST(Synth, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"part sine\nH4", "tune.score:2: expected a note such as F#5, found \"H4\""},
        {"part tuba C4", "tune.score:1: expected an instrument, found \"tuba\""},
        {"bar 2\npart sine C4 - |\nC4 |", "tune.score:3: expected 2 steps in bar 2"},
        {"part sine $lost", "tune.score:1: expected a riff"},
        {"peak 3", "tune.score:1: expected a peak below 0 dB"},
        {"step", "tune.score:1: expected more"},
        {"part sine . .", "tune.score: expected at least one note"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Parse(text); },
                    testing::ThrowsMessage<Synth::ScoreError>(testing::StartsWith(message)));
    }
}

TEST(Synth, ANoteIsInTuneAtItsPeakAndFreeOfClicks) {
    const Recording::Channel samples = Recording::Of(Parse("step 1  peak -6  part sine A4")).channels.at(0);

    int cycles = 0;
    // Counts the rises through zero within one second of samples, which gives the frequency in
    // hertz.
    for (int i = 1; i < Synth::kSampleRate; ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles, 440, 1);
    // A peak of -6 dB is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.01);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_LT(LargestJump(samples), 0.045);  // the steepest slope of that sine
}

TEST(Synth, ALoopRingsOnAcrossItsSeam) {
    const Recording::Channel once = Recording::Of(Parse("step 0.25  loop  room 0.3  part sine . A3")).channels.at(0);
    Recording::Channel twice = once;
    twice.insert(twice.end(), once.begin(), once.end());

    EXPECT_EQ(once.size(), Synth::kSampleRate / 2u);
    // The first step is a rest, so sound this early can only be the end of the note carried over
    // the seam.
    EXPECT_GT(*std::max_element(once.begin(), once.begin() + 200), 0.1);
    // Playing the loop twice puts the seam in the middle, where a break would add a larger jump
    // than those inside one round.
    EXPECT_LT(LargestJump(twice), LargestJump(once) * 1.05);
}

}  // namespace
