/*
 * Runs a short soak for each of three starting points, every one with its own fixed seed, and
 * reports each finding as a separate test failure.
 */
#include <gtest/gtest.h>

#include "app/driver/Soak.h"
#include "support/PlayTest.h"
#include "support/TemporaryFolder.h"

namespace {

struct SoakCase {
    const char* name;
    std::uint64_t seed;
    const char* save;
};

class SoakTest : public testing::TestWithParam<SoakCase> {};

// A short seeded soak from each kind of save: the long one is run by hand with kelpnook-soak.
TEST_P(SoakTest, LeavesAPlayableGame) {
    TemporaryFolder folder;
    SoakOptions options;
    options.seed = GetParam().seed;
    options.gameHours = 0.04;
    options.dataFolder = folder.Path() / "data";
    // Only the first character is tested, so an empty name leaves options.save at its default.
    if (*GetParam().save) options.save = FixtureFolder("soak") / GetParam().save;
    const SoakReport report = RunSoak(options);
    // Keeps a run that stopped early from passing merely because it found nothing.
    EXPECT_GT(report.steps, 20);
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
}

INSTANTIATE_TEST_SUITE_P(Saves, SoakTest,
                         testing::Values(SoakCase{"New", 7, ""}, SoakCase{"Middle", 11, "middle.json"},
                                         SoakCase{"Late", 13, "late.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
