/*
 * Reads the text notation for instruments and scores into the structures that the renderer plays.
 * ReadLines splits the text into lines of words and hands each Line to a callback again and again
 * until its words are gone, so several statements can share a line. Instrument settings go to the
 * instrument named last, and score words drive a small clock that restarts with each part. Errors
 * are thrown as ScoreError, and ReadLines adds the file and line on the way out.
 */
#include "synth/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

namespace Synth {
namespace {

constexpr float kSoftVelocity = 0.55f;
constexpr float kStrongVelocity = 1.4f;

using Words = std::vector<std::string>;

Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Skipping empty words lets several spaces in a row count as one separator.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

[[noreturn]] void Expected(std::string_view what, std::string_view found) {
    throw ScoreError(fmt::format("expected {}, found \"{}\"", what, found));
}

template <class T>
T ParseNumber(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" is refused, as is "1.5" where a whole number is
    // wanted.
    if (error != std::errc() || end != word.data() + word.size()) Expected("a number", word);
    return value;
}

/// "C4" is 60; "F#5", "Bb3".
float ParsePitch(std::string_view word) {
    // A letter's place in the string is its distance from C in semitones: D is at 2, F at 5, B at
    // 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = word.size() < 2 ? kScale.npos : kScale.find(word[0]);
    if (letter == kScale.npos) Expected("a note such as F#5", word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const int octave = ParseNumber<int>(word.substr(accidental == 0 ? 1 : 2));
    // For "F#5" this is 12 * 6 + 5 + 1 = 78, and for "Bb3" 12 * 4 + 11 - 1 = 58.
    return static_cast<float>(12 * (octave + 1) + static_cast<int>(letter) + accidental);
}

/// The words of a line, taken from left to right.
class Line {
public:
    explicit Line(const std::string& text) : words(Split(text.substr(0, text.find("//")), ' ')) {}

    bool AtEnd() const { return next == words.size(); }
    // Moves on only when the word matches, so callers can try one keyword after another.
    bool Take(std::string_view keyword) {
        if (AtEnd() || words[next] != keyword) return false;
        ++next;
        return true;
    }
    // The reference points into this Line and stays good as later words are taken.
    const std::string& Word() {
        if (AtEnd()) throw ScoreError("expected more on this line");
        return words[next++];
    }
    float Number() { return ParseNumber<float>(Word()); }
    float Positive() {
        const float value = Number();
        if (value <= 0) Expected("a number above 0", words[next - 1]);
        return value;
    }

private:
    Words words;
    std::size_t next = 0;
};

/// Calls `read` until each line is used up, and adds the place to what it throws.
void ReadLines(std::string_view text, std::string_view file, const std::function<void(Line&)>& read) {
    std::istringstream stream{std::string(text)};
    // Declared outside the try, so that the handler still knows which line failed.
    int number = 1;
    try {
        for (std::string row; std::getline(stream, row); ++number) {
            // `read` must take at least one word or throw, otherwise this would not end. A blank
            // or comment-only line has no words, so it is not called for one.
            for (Line line(row); !line.AtEnd();) read(line);
        }
    } catch (const ScoreError& error) {
        throw ScoreError(fmt::format("{}:{}: {}", file, number, error.what()));
    }
}

void AddHarmonics(Line& line, Instrument& instrument) {
    const float count = line.Positive();
    const float falloff = line.Number();
    const float decay = line.Number();
    float level = 1;
    for (float ratio = 1; ratio <= count; ++ratio, level *= falloff) {
        // "harmonics 3 0.5 0.6" gives ratios 1, 2, 3 with levels 1, 0.5, 0.25 and decays 0.6, 0.3,
        // 0.2. A decay of 0 stays 0, so the harmonics are held.
        instrument.partials.push_back({ratio, level, decay / ratio});
    }
}

void ReadSetting(Line& line, Instrument& instrument) {
    if (line.Take("partial")) {
        // The braces matter: they fix left-to-right evaluation, which the arguments of an ordinary
        // call would not, and each call takes the next word.
        instrument.partials.push_back({line.Positive(), line.Number(), line.Number()});
    } else if (line.Take("harmonics")) {
        AddHarmonics(line, instrument);
    } else if (line.Take("noise")) {
        instrument.noises.push_back({{line.Positive(), line.Number(), line.Number()}, line.Positive()});
    } else if (line.Take("formant")) {
        instrument.formants.push_back({line.Positive(), line.Positive()});
    } else if (line.Take("envelope")) {
        // Rendering divides by the times here and by `bendTime`, so 0 is refused.
        instrument.attack = line.Positive();
        instrument.release = line.Positive();
    } else if (line.Take("bend")) {
        instrument.bend = line.Number();
        instrument.bendTime = line.Positive();
    } else if (line.Take("vibrato")) {
        instrument.vibratoDepth = line.Number();
        instrument.vibratoRate = line.Positive();
    } else {
        Expected("partial, harmonics, noise, formant, envelope, bend or vibrato", line.Word());
    }
}

class ScoreReader {
public:
    explicit ScoreReader(const Instruments& instruments) : instruments(instruments) {}

    void Read(Line& line) {
        if (line.Take("step")) {
            // Applies from here on, across parts too, until it is set again. Steps already played
            // keep their length.
            stepSeconds = line.Positive();
        } else if (line.Take("bar")) {
            stepsPerBar = static_cast<int>(line.Positive());
        } else if (line.Take("loop")) {
            score.loops = true;
        } else if (line.Take("peak")) {
            score.peakDecibels = line.Number();
            // Keeps the finished samples below full scale, so they fit into 16 bits.
            if (score.peakDecibels >= 0) throw ScoreError("expected a peak below 0 dB");
        } else if (line.Take("room")) {
            score.room = line.Number();
        } else if (line.Take("riff")) {
            DefineRiff(line);
        } else if (line.Take("part")) {
            BeginPart(line);
        } else {
            // Keywords are tried first; whatever is left must be something to play.
            for (const std::string& word : Expand(line.Word())) Play(word);
        }
    }

    Score score;

private:
    /// Resolves "$riff" and "word*times".
    Words Expand(const std::string& word) const {
        const std::size_t star = word.find('*');
        const std::string name = word.substr(0, star);
        Words once{name};
        if (name.starts_with('$')) {
            const auto riff = riffs.find(name.substr(1));
            if (riff == riffs.end()) Expected("a riff that is defined above", name);
            once = riff->second;
        }
        Words words;
        // "C4*3" strikes three times and "-*3" holds for three steps. A count of 0 or less yields
        // nothing.
        for (int times = star == word.npos ? 1 : ParseNumber<int>(word.substr(star + 1)); times > 0; --times) {
            words.insert(words.end(), once.begin(), once.end());
        }
        return words;
    }

    void DefineRiff(Line& line) {
        // Takes the rest of the line. Words are stored fully expanded, so a riff can use those
        // above it, and a name that is given again gains more words.
        Words& riff = riffs[line.Word()];
        while (!line.AtEnd()) std::ranges::copy(Expand(line.Word()), std::back_inserter(riff));
    }

    void BeginPart(Line& line) {
        const std::string& name = line.Word();
        const auto instrument = instruments.find(name);
        if (instrument == instruments.end()) Expected("an instrument", name);
        // Copies the instrument, so the part does not depend on the map afterwards.
        Part& part = score.parts.emplace_back(instrument->second);
        // Each option is looked for once and in this order: a "gain" written after "pan" would be
        // taken for a note and refused.
        if (line.Take("gain")) part.gain = line.Positive();
        if (line.Take("pan")) part.pan = std::clamp(line.Number(), -1.0f, 1.0f);
        transpose = line.Take("transpose") ? line.Number() : 0;
        // Every part starts at time 0, so parts sound together rather than one after another.
        seconds = 0;
        steps = 0;
        firstHeld = 0;
    }

    void Play(const std::string& word) {
        if (score.parts.empty()) Expected("a setting, a riff or a part", word);
        if (word == "|") {
            // A bar line takes no time; it only checks that the steps so far fill whole bars. With
            // 4 steps to a bar, 7 steps fail and the message names bar 7 / 4 + 1 = 2.
            if (stepsPerBar > 0 && steps % stepsPerBar != 0) {
                throw ScoreError(fmt::format("expected {} steps in bar {}", stepsPerBar, steps / stepsPerBar + 1));
            }
            return;
        }
        std::vector<Note>& notes = score.parts.back().notes;
        // Notes from this index on are still held. It is set before Strike, so a new chord is
        // included; a "." leaves nothing held, and a "-" leaves the index alone. With steps of 0.1
        // s, "C4+E4 - . -" gives two notes of 0.2 s and 0.2 s of silence.
        if (word != "-") firstHeld = notes.size();
        if (word != "-" && word != ".") Strike(word, notes);
        for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].tone.seconds += stepSeconds;
        ++steps;
        seconds += stepSeconds;
        // Rests count as well, so a loop can end in silence.
        score.seconds = std::max(score.seconds, seconds);
    }

    void Strike(std::string chord, std::vector<Note>& notes) const {
        const float velocity = chord.ends_with('!') ? kStrongVelocity : chord.ends_with('?') ? kSoftVelocity : 1;
        // The mark covers the whole chord and has to go before the last note is parsed.
        if (velocity != 1) chord.pop_back();
        for (const std::string& note : Split(chord, '+')) {
            const std::size_t glide = note.find('>');
            const float pitch = ParsePitch(note.substr(0, glide));
            const float endPitch = glide == note.npos ? pitch : ParsePitch(note.substr(glide + 1));
            // The tone's length is left at 0; Play adds the first step right after this and one
            // more for each "-".
            notes.push_back({seconds, {pitch + transpose, endPitch + transpose}, velocity});
        }
    }

    const Instruments& instruments;
    std::map<std::string, Words> riffs;
    float stepSeconds = 0.1f;
    int stepsPerBar = 0;

    // The state of the part being read.
    float transpose = 0;
    double seconds = 0;
    int steps = 0;
    std::size_t firstHeld = 0;
};

}  // namespace

Instruments ParseInstruments(std::string_view text, std::string_view file) {
    Instruments instruments;
    Instrument* current = nullptr;
    ReadLines(text, file, [&](Line& line) {
        if (line.Take("instrument")) {
            // The pointer survives later insertions, since a std::map does not move its elements.
            // A name that comes up again continues the same instrument.
            current = &instruments[line.Word()];
        } else if (current) {
            ReadSetting(line, *current);
        } else {
            Expected("instrument", line.Word());
        }
    });
    return instruments;
}

Score ParseScore(std::string_view text, std::string_view file, const Instruments& instruments) {
    ScoreReader reader(instruments);
    ReadLines(text, file, [&](Line& line) { reader.Read(line); });
    // Also true when there are no parts at all, so a score that passes has something to render.
    if (std::ranges::all_of(reader.score.parts, [](const Part& part) { return part.notes.empty(); })) {
        throw ScoreError(fmt::format("{}: expected at least one note", file));
    }
    return std::move(reader.score);
}

}  // namespace Synth
