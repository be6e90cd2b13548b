/*
 * Renders each score file named on the command line to a WAV file. The instruments are parsed once
 * and shared by all the scores. Failures travel as exceptions to main, so the first bad file ends
 * the run, and the WAV files written before it remain.
 */
#include "synth/Recording.h"
#include "synth/Score.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode stops platforms that translate line ends from altering sample bytes.
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise go unseen when the file
    // closes. A failed open is caught here too.
    if (!(file << bytes << std::flush)) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

void RenderAll(const char* instrumentsFile, const std::filesystem::path& folder, std::span<char*> scoreFiles) {
    const Synth::Instruments instruments = Synth::ParseInstruments(ReadFile(instrumentsFile), instrumentsFile);
    std::filesystem::create_directories(folder);
    for (const char* file : scoreFiles) {
        const Synth::Score score = Synth::ParseScore(ReadFile(file), file, instruments);
        // Only the file name is kept, so two scores of the same name in different folders end up
        // in one WAV file, the later replacing the earlier.
        const std::filesystem::path name = std::filesystem::path(file).filename().replace_extension(".wav");
        WriteFile(folder / name, Synth::Recording::Of(score).ToWav());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr,
                   "Usage: kelpnook-synth INSTRUMENTS FOLDER SCORE...\nWrites FOLDER/NAME.wav for each score.\n");
        return 2;
    }
    try {
        RenderAll(argv[1], argv[2], std::span(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
