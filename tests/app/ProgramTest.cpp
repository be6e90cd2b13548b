// The built program, run as a player or a script would run it.

#include <csignal>
#include <thread>

#include "device/DataFolder.h"
#include "engine/base/Files.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "support/ChildProcess.h"
#include "support/PlayTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The game's program with its arguments, under the emulator that a cross build runs its programs with.
std::vector<std::string> Game(std::initializer_list<std::string> arguments) {
    std::vector<std::string> command{KELPNOOK_EMULATOR};
    command.push_back(ExecutableFolder() / "kelpnook");
    command.insert(command.end(), arguments);
    return command;
}

/// The content check, as a script runs it: with no display, and these arguments after "--check-content".
ChildProcess CheckContent(std::initializer_list<std::string> arguments) {
    std::vector<std::string> command = Game({"--check-content"});
    command.insert(command.end(), arguments);
    command.insert(command.begin(), {"env", "-u", "DISPLAY"});
    return ChildProcess(std::move(command));
}

/// The number of the first line of `file` that holds `text`.
int LineOf(const std::filesystem::path& file, std::string_view text) {
    const std::string contents = ReadFile(file).value();
    const std::size_t at = contents.find(text);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("{} has no {}", file.string(), text));
    return 1 + static_cast<int>(std::count(contents.begin(), contents.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

/// An X server of the test's own, whose screen is kept in a file.
class VirtualDisplay {
public:
    static constexpr PixelSize kSize{1280, 720};

    VirtualDisplay() {
        // It prints its number once it is ready, perhaps after some warnings.
        for (std::string line; name.empty() && !(line = server.ReadLine()).empty();) {
            if (const std::optional<int> number = NumberText::ParseInt(line)) name = fmt::format(":{}", *number);
        }
        if (name.empty()) throw std::runtime_error("Xvfb did not start: " + server.Output());
    }

    /// In a sanitized build the leak check is left to the tests' own process: stopping every thread at exit, as it
    /// does, can crash while the X11 driver's threads wind down after the signal, which fails the run for no leak.
    ChildProcess Run(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                         "ASAN_OPTIONS=detect_leaks=0"});
        return ChildProcess(std::move(command));
    }

    /// Whether the screen comes to show `expected`, within the rounding of two ways to draw it.
    bool ComesToShow(const Bitmap& expected) const {
        constexpr double kLargestShareOff = 0.001;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (ShareUnlike(expected) > kLargestShareOff) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

private:
    double ShareUnlike(const Bitmap& expected) const {
        constexpr int kLevelsOff = 8;
        // The file ends with the rows from the top, in blue, green, red and a spare byte.
        const std::string dump = ReadFile(folder.Path() / "Xvfb_screen0").value();
        const auto* shown = reinterpret_cast<const std::uint8_t*>(dump.data() + dump.size());
        shown -= expected.Rows().size_bytes();
        int unlike = 0;
        for (const Pixel pixel : expected.Rows()) {
            unlike +=
                std::max({abs(shown[0] - pixel.b), abs(shown[1] - pixel.g), abs(shown[2] - pixel.r)}) > kLevelsOff;
            shown += sizeof(Pixel);
        }
        return static_cast<double>(unlike) / static_cast<double>(expected.Rows().size());
    }

    TemporaryFolder folder;
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kSize.width, kSize.height),
                         "-fbdir", folder.Path(), "-nocursor", "-nolisten", "tcp", "-noreset"}};
    std::string name;
};

using ProgramTest = PlayTest;

TEST_F(ProgramTest, ARealWindowAndARealClickGiveTheDriversPictures) {
    UseFixture("harbour");
    Launch("Harbour");
    const Bitmap before = game.Capture();
    const Vec2 button = game.See("Open Shop").rect.Center();
    game.Tap("Open Shop");
    game.Wait(2s);
    const Bitmap after = game.Capture();
    ASSERT_FALSE(before == after);
    game.Quit();

    const VirtualDisplay display;
    ChildProcess window =
        display.Run(Game({"--data-dir", DataPath(), "--assets", FixtureFolder("harbour"), "--scene", "Harbour"}));
    ASSERT_TRUE(display.ComesToShow(before));
    const std::string x = std::to_string(RoundToInt(button.x));
    const std::string y = std::to_string(VirtualDisplay::kSize.height - RoundToInt(button.y));
    ASSERT_EQ(display.Run({"xdotool", "mousemove", x, y, "click", "1"}).Wait(), 0);
    EXPECT_TRUE(display.ComesToShow(after));

    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait(), 0) << window.Output();
    EXPECT_THAT(window.Output(), testing::Not(HasSubstr("fault")));
}

TEST_F(ProgramTest, ASecondInstanceOnOneFolderIsRefused) {
    const FolderLock first(DataPath());
    ChildProcess second(Game({"--data-dir", DataPath()}));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));
}

TEST_F(ProgramTest, TheContentCheckNamesABadPlaceAndFails) {
    const TemporaryFolder overlay;
    overlay.Write("scenes/Bad.json", "{\"children\": [\n{\"components\": {\"Kraken\": {}}}]}");
    ChildProcess check = CheckContent({"--assets", overlay.Path()});
    EXPECT_EQ(check.Wait(), 1);
    EXPECT_THAT(check.Output(), testing::ContainsRegex("scenes/Bad.json:2: [^\n]*Kraken"));
}

TEST_F(ProgramTest, TheContentCheckListsWhatNothingUsesOnlyWhenAsked) {
    ChildProcess plain = CheckContent({});
    EXPECT_EQ(plain.Wait(), 0) << plain.Output();
    EXPECT_THAT(plain.Output(), Not(HasSubstr("unused")));

    ChildProcess listing = CheckContent({"--unused"});
    EXPECT_EQ(listing.Wait(), 0);
    EXPECT_THAT(listing.Output(), HasSubstr("\nunused: asset \""));
}

TEST_F(ProgramTest, TheContentCheckNamesARecipeLeftOutOfTheBalanceTablesWhereItIsDeclared) {
    const std::filesystem::path recipes = FixtureFolder("recipe") / "tables/Recipes/Ramen.json";
    const std::string place = fmt::format("recipe/tables/Recipes/Ramen.json:{}: ", LineOf(recipes, "\"miso_egg\""));
    ChildProcess check = CheckContent({"--assets", FixtureFolder("recipe")});
    EXPECT_EQ(check.Wait(), 1);
    for (const std::string_view table : {"Recipes_rewards", "Recipes_Costs"}) {
        EXPECT_THAT(
            check.Output(),
            HasSubstr(fmt::format("{}the Recipe \"miso_egg\" needs the {} row \"miso_egg_description\"; there is none "
                                  "in assets/tables/Balance/{}.json",
                                  place, table, table)));
    }
    EXPECT_THAT(check.Output(), HasSubstr("Content check: 2 problems."));
}

TEST_F(ProgramTest, TheContentCheckFindsWhereATalkCanEndWithItsActorStillOnTheStage) {
    const std::filesystem::path talks = FixtureFolder("talks") / "flowcharts/FlowtaleFlowcharts";
    const std::pair<std::string_view, std::string_view> strays[] = {
        {"StrayTalk.json", "{%Percy_Break_Bye}"},      // past a condition whose other side leaves
        {"StrayMenu.json", "{%Percy_Round_Neither}"},  // in the block of one option of a menu
    };
    ChildProcess check = CheckContent({"--assets", FixtureFolder("talks")});
    EXPECT_EQ(check.Wait(), 1);
    for (const auto& [file, line] : strays) {
        EXPECT_THAT(check.Output(),
                    HasSubstr(fmt::format("talks/flowcharts/FlowtaleFlowcharts/{}:{}: a way through \"Init\" ends here "
                                          "without calling \"Leave\"",
                                          file, LineOf(talks / file, line))));
    }
    EXPECT_THAT(check.Output(), HasSubstr("Content check: 2 problems.")) << "AllWaysOut.json leaves on every way";
}

TEST_F(ProgramTest, TheContentCheckNamesTheArgumentThatFillsInABadValue) {
    // The picture that each badge of the scene is given, and the argument in the scene that makes it.
    const std::pair<std::string_view, std::string_view> badges[] = {
        {"ui/no_such_picture", R"("ui/no_such_picture")"},  // the whole value
        {"ui/no_such_icon", R"("no_such_icon")"},           // within a text of the template
        {"ui/badge_huge", R"("_huge")"},                    // passed on by another template
    };
    const std::filesystem::path scene = FixtureFolder("arguments") / "scenes/Badges.json";
    ChildProcess check = CheckContent({"--assets", FixtureFolder("arguments")});
    EXPECT_EQ(check.Wait(), 1);
    for (const auto& [picture, argument] : badges) {
        EXPECT_THAT(check.Output(), HasSubstr(fmt::format("arguments/scenes/Badges.json:{}: dangling reference \"{}\"",
                                                          LineOf(scene, argument), picture)));
    }
}

TEST_F(ProgramTest, TheContentCheckFindsEachNameThatTheGameLooksUpElsewhere) {
    // Each case goes on the second line of a file of its own, and names something that is not there.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("components": {"CollectCurrency": {"poolName": "bubbles"}}})", "there is no pool \"bubbles\""},
        {R"("components": {"ParticlesPerTable": {"particlesPath": "Prefabs/Nowhere/"}}})",
         "needs the asset \"Prefabs/Nowhere/Particle_Splat\""},
        {R"("with": {"language": "tlh", "text": "Klingon"}, "extends": "Settings/LanguageButton"})",
         "there is no language \"tlh\""},
        {R"("components": {"MarrowFlowchart": {"blocks": {"Init": [{"ThrowEmployeeUnlockBFD": "ui/badge", )"
         R"("itemType": "Employee", "employeeKey": "Nobody_Name"}]}}}})",
         "there is no string \"Nobody_Name\""},
        {R"("children": [{"name": "Station", "components": {"StackIngredientsRamen": {"basesOrder": ["Gravel"]}}}], )"
         R"("extends": "Kitchen/Ramen"})",
         "its restaurant has no ingredient or group \"Gravel\""},
        {R"("components": {"Animator": {"controller": {"type": "AnimatorController", "states": {"Idle": {}}}},
            "Text": {}, "PopupInfoController": {"animator": "@", "glyphtext": "@"}}})",
         "has no parameter \"Enter\""},
    };
    const TemporaryFolder overlay;
    const auto fileOf = [](std::size_t index) { return fmt::format("templates/Test/Case{}.json", index); };
    for (std::size_t i = 0; i < std::size(cases); ++i) overlay.Write(fileOf(i), fmt::format("{{\n{}", cases[i].first));
    ChildProcess check = CheckContent({"--assets", overlay.Path()});
    EXPECT_EQ(check.Wait(), 1);
    const std::vector<std::string> lines = Strings::Split(check.Output(), '\n');
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr(fileOf(i) + ":2: "), HasSubstr(cases[i].second))));
    }
}

TEST_F(ProgramTest, TheContentCheckFindsTheLevelsBlocksActivitiesAndRestaurantNamesThatCodeLooksUp) {
    // Each case changes one shipped file, and names the file and text of the line where the check reports the gap.
    struct Case {
        std::string_view file;
        std::string_view from;
        std::string_view to;
        std::string_view reportedIn;
        std::string_view reportedAt;
        std::string_view problem;
    };
    const Case cases[] = {
        {"tables/Balance/Rating_Info.json", R"("scoreLvlUp_2": 40 })",
         R"("scoreLvlUp_2": 40 }, { "rating": 6, "scoreLvlUp": 30, "scoreLvlUp_2": 48 })",
         "tables/Balance/Rating_Info.json", "{",
         "needs the Recipes_rewards column \"level6\"; there is none in assets/tables/Balance/Recipes_rewards.json"},
        {"flowcharts/FlowtaleFlowcharts/1006_Tutorial.json", R"("InitIntro": [)", R"("Introduction": [)",
         "src/tutorial/blocks/IntroTutorialBlock.cpp", R"("InitIntro")",
         "there is no flowchart block \"1006_Tutorial:InitIntro\""},
        {"tables/Activities/Scene2/Tutorial.json", R"("id": 2002,)", R"("id": 2003,)",
         "src/tutorial/later/MainBarTutorialController.h", "2002", "there is no activity \"2002\""},
        {"tables/Items/Restaurants.json", R"("guid": "13264faf-b17f-485b-9ae7-60e7c38fff53" })",
         R"("guid": "13264faf-b17f-485b-9ae7-60e7c38fff53" }, { "id": 2, "name": "R3", "cost": 20000 })",
         "tables/Items/Restaurants.json", R"("R3")",
         "the restaurant \"R3\" needs the variable \"Restaurants:R3_SecondRoomEnabled\""},
    };
    const std::filesystem::path source = FindAssetsFolder().parent_path();
    const TemporaryFolder overlay;
    for (const Case& each : cases) {
        const std::string shipped = ReadFile(FindAssetsFolder() / each.file).value();
        ASSERT_THAT(shipped, HasSubstr(each.from));
        overlay.Write(each.file, Strings::Replace(shipped, each.from, each.to));
    }
    ChildProcess check = CheckContent({"--assets", overlay.Path()});
    EXPECT_EQ(check.Wait(), 1);
    const std::vector<std::string> lines = Strings::Split(check.Output(), '\n');
    for (const Case& each : cases) {
        const bool inCode = each.reportedIn.starts_with("src/");
        const std::filesystem::path file = (inCode ? source : overlay.Path()) / each.reportedIn;
        const std::string place = fmt::format("{}:{}: ", each.reportedIn, LineOf(file, each.reportedAt));
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr(place), HasSubstr(each.problem))));
    }
}

}  // namespace
