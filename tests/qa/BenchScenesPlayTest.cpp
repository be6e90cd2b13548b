/*
 * Plays the bench scenes for the managers, the clock and the samples, and checks what they show,
 * log and store. The log is the main evidence and reading it with TakeLog empties it, so tests
 * clear the startup lines first and then look for what their own taps caused. ManagersBenchPlay
 * launches its scene in SetUp, while the clock and sample fixtures leave that to each test,
 * because some must write a preference before the scene starts. A few sample classes are called
 * directly at the end.
 */
#include <algorithm>

#include "device/Preferences.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/catalogue/OnTrade.h"
#include "engine/Time.h"
#include "engine/text/Font.h"
#include "qa/scenes/CheckGlyphtextFont.h"
#include "qa/scenes/ManagersTest.h"
#include "qa/scenes/ScreenTakerExample.h"
#include "qa/scenes/TestSaveManager.h"
#include "support/PlayTest.h"
#include "support/Videos.h"

namespace {

/// The log lines since the last call that contain `part`, in order.
std::vector<std::string> LinesWith(Driver& game, std::string_view part) {
    // Lines that do not match are taken from the log too, so a later search cannot find them.
    std::vector<std::string> found;
    for (const std::string& line : game.TakeLog())
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

class ManagersBenchPlay : public PlayTest {
protected:
    void SetUp() override {
        Launch("ManagersTest");
        // The scene's own opening lines are dropped here, which lets the tests compare or count
        // log lines exactly.
        game.Wait(2s);
        game.TakeLog();
    }

    void Press(std::string_view button) { game.Tap(fmt::format("Buttons/{}", button)); }
    void Answer(std::string_view popup, std::string_view button) {
        // The wait gives the answered popup time to close, and the next one time to open, before
        // the test looks again.
        game.Tap(fmt::format("{}(Clone)/Panel/Body/{}", popup, button));
        game.Wait(1s);
    }
};

TEST_F(ManagersBenchPlay, TheRewardLineFollowsTheAdsAndPromoRepliesAreLogged) {
    EXPECT_EQ(game.See("Tools/Availability").text, "Reward Avaible : True");
    EXPECT_TRUE(game.See("Buttons/Video").tappable);

    Press("PromoReply");
    Press("PromoError");
    std::vector<std::string> lines = game.TakeLog();
    // Pressing a button also logs its sound. With those lines removed, the rest can be compared as
    // one exact list, order included.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("sound:"); });
    EXPECT_EQ(lines, (std::vector<std::string>{"Success : Coins", "Quantity : 50", "Message : Thanks for playing",
                                               "Password Error"}));
}

TEST_F(ManagersBenchPlay, AcceptingTheConfirmationStacksTheDialogsAndTheLastClosesThemAll) {
    Press("Confirm");
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("¿Quieres ver un anuncio?"));
    Answer("ConfirmationPopup", "Accept");
    EXPECT_TRUE(game.SeesText("Modal Dialog"));
    EXPECT_TRUE(game.Logged("Modal on Open"));
    Answer("ModalPopup", "Accept");
    EXPECT_TRUE(game.SeesText("From Resources"));
    EXPECT_TRUE(game.SeesText("Buuu"));
    EXPECT_TRUE(game.Logged("Modal on Close"));
    // The second confirmation is the one taken from the cache; answering it closes everything.
    game.Tap("ConfirmationPopup(Clone)[1]/Panel/Body/Cancel");
    // The index [1] in the path above picks the second popup of that name, counting from zero,
    // since the first has the same name.
    game.Wait(1s);
    EXPECT_FALSE(game.SeesText("From Resources"));
    EXPECT_FALSE(game.SeesText("Modal Dialog"));
    // A button of the bench can be tapped again only when no dialog is left in front of it.
    EXPECT_TRUE(game.See("Buttons/Confirm").tappable);
}

TEST_F(ManagersBenchPlay, TheCountryIsAlwaysUsaAndCancelPopsIt) {
    Press("Country");
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("Pais"));
    EXPECT_TRUE(game.SeesText("USA"));
    Answer("ConfirmationPopup", "Cancel");
    EXPECT_TRUE(game.Logged("Confirmation Cancel"));
    EXPECT_FALSE(game.SeesText("USA"));
}

TEST_F(ManagersBenchPlay, TheAlertsOpenByNameAndReportOpeningAndClosing) {
    Press("Alert");
    game.Wait(1s);
    EXPECT_TRUE(game.Logged("On Alert Opened"));
    Answer("LanguageModalPopup", "Accept");
    EXPECT_TRUE(game.Logged("On Alert Closed"));

    Press("General");
    game.Wait(1s);
    // This popup has its button on the panel itself and not in the body, so Answer, which builds a
    // path through Body, does not fit.
    game.Tap("BasicPopup(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_TRUE(game.See("Buttons/General").tappable);
}

TEST_F(ManagersBenchPlay, EachAdaptiveButtonReplacesTheLayerOfTheOther) {
    const Ref<ManagersTest> bench = FindObjectOfType<ManagersTest>();
    Press("AdaptiveOne");
    // The bench keeps a number for the layer each button started, with 0 meaning none. A second
    // press must give a new number, so the layer is started afresh and not kept. Three presses in
    // all make the three sound lines counted at the end.
    const std::uint64_t first = bench->AdaptiveAudio01();
    Press("AdaptiveOne");
    const std::uint64_t second = bench->AdaptiveAudio01();
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    Press("AdaptiveTwo");
    EXPECT_NE(bench->AdaptiveAudio02(), 0u);
    EXPECT_EQ(LinesWith(game, "sound: Adaptive").size(), 3u);
}

TEST_F(ManagersBenchPlay, TheOtherToolsAnswerTheirButtons) {
    Press("Login");
    EXPECT_TRUE(game.Logged("Backend.LogEvent login"));
    Press("Video");
    // The reward is logged only after the video has been watched to its end.
    WatchVideo(game);
    EXPECT_TRUE(game.Logged("Video Reward: True"));
    // The shipped Items inventory numbers its finds from 100.
    Press("Item");
    EXPECT_TRUE(game.Logged("There is no item 2 in the Items inventory"));
    Press("RateMe");
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("Enjoying the kitchen?"));
}

class ClockBenchPlay : public PlayTest {};

TEST_F(ClockBenchPlay, TheTimerShowsTimeUpAndForgetsItsDueTime) {
    Launch("TimeTest");
    game.Wait(1s);
    game.Tap("Clock/Timer");
    // The due time is stored as soon as the timer starts. It has not run out after three seconds
    // but has after six, and running out must also remove the key, or the timer would fire again
    // at the next start.
    EXPECT_TRUE(Prefs().HasKey("TIME_MANAGER_TEST"));
    game.Wait(3s);
    EXPECT_FALSE(game.SeesText("Time Up"));
    game.Wait(3s);
    EXPECT_TRUE(game.SeesText("Time Up"));
    EXPECT_FALSE(Prefs().HasKey("TIME_MANAGER_TEST"));
}

TEST_F(ClockBenchPlay, ADueTimeKeptFromBeforeFiresAtTheNextStart) {
    // The key has to be in place before the launch, because the scene looks for it as it starts. A
    // time 30 seconds in the past is already due.
    BeforeStart([] { Prefs().SetString("TIME_MANAGER_TEST", Time::DeviceNow().AddSeconds(-30).ToString()); });
    Launch("TimeTest");
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("Time Up"));
    EXPECT_FALSE(Prefs().HasKey("TIME_MANAGER_TEST"));
}

TEST_F(ClockBenchPlay, AnUnreadableDueTimeIsReportedAndKept) {
    BeforeStart([] { Prefs().SetString("TIME_MANAGER_TEST", "soon"); });
    Launch("TimeTest");
    game.Wait(1s);
    // Text that is not a time must raise one fault and leave the stored value as it was, neither
    // firing the timer nor erasing the key.
    ASSERT_EQ(game.TakeFaults().size(), 1u);
    EXPECT_EQ(Prefs().GetString("TIME_MANAGER_TEST"), "soon");
}

TEST_F(ClockBenchPlay, TheDayIsToldInBlocksAndPeriods) {
    Launch("TimeTest");
    game.Wait(1s);
    game.TakeLog();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Clock/Blocks", "24"}, {"Clock/Night", "Night"}, {"Clock/Morning", "Sunrrise"}, {"Clock/Noon", "Day"}};
    for (const auto& [button, shown] : cases) {
        game.Tap(button);
        EXPECT_EQ(game.See("Clock/Well/Feedback").text, std::string(shown)) << button;
    }
    game.Tap("Clock/Current");
    // With 24 blocks to the day a block is one hour, so block 12 and the period Day fit a device
    // clock that stands at noon.
    EXPECT_TRUE(game.Logged("Curernt Block : 12"));
    EXPECT_TRUE(game.Logged("Curren Period Name : Day"));
    game.Tap("Clock/Arranged");
    // This searches everything logged since the log was emptied above, so the count of six relies
    // on the earlier buttons not logging that word.
    EXPECT_EQ(LinesWith(game, "Night").size(), 6u);
}

class SamplesBenchPlay : public PlayTest {};

TEST_F(SamplesBenchPlay, TheSaveBenchLogsWritesAndLogsAgain) {
    Launch("SamplesLab");
    game.Wait(1s);
    std::vector<std::string> lines = game.TakeLog();
    // The marker divides two rounds of logging. The two lines before it show the values of an
    // empty save, the earliest date and no name, and the two after it show what was written. The
    // size check makes sure that both of the later lines exist.
    const auto at = std::ranges::find(lines, "Remaking File");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(*(at - 2), "0001-01-01 00:00:00.0000000");
    EXPECT_THAT(*(at + 1), testing::StartsWith("2025-06-11 12:00:00"));
    EXPECT_EQ(*(at + 2), "John");
    EXPECT_EQ(game.Var("User:Name"), "John");

    // The value is set to 7 first, so that the 0 after the key press is a real change and not the
    // starting value.
    game.SetVar("User:Days", "7");
    game.PressKey(KeyOf('0'));
    game.Step();
    EXPECT_EQ(game.Var("User:Days"), "0");
}

TEST_F(SamplesBenchPlay, TypedCharactersAreCheckedAgainstEachFont) {
    Launch("SamplesLab");
    game.Wait(1s);
    game.Tap("Fonts/Chars");
    // The text mixes characters so that each font lacks something: the first lacks only the Thai
    // letter, and the Thai one lacks "a" and "ñ". The doubled "a" must be listed once.
    game.Type("aañก");
    game.Tap("Fonts/Check");
    // Faults raised by the check are expected and set aside here; the lists themselves are read
    // from the log.
    game.TakeFaults();
    EXPECT_TRUE(game.Logged("Original: ก"));
    EXPECT_TRUE(game.Logged("Thai: añ"));
}

TEST_F(SamplesBenchPlay, EachCaptureIsShownInTheFrame) {
    Launch("SamplesLab");
    game.Wait(1s);
    // The frame must start out empty, or the later checks would pass without a capture.
    EXPECT_FALSE(game.Sees("Frame/Preview"));
    game.PressKey(Key::Space);
    game.Wait(0.2s);
    EXPECT_TRUE(game.Logged("Rect taken"));
    ASSERT_TRUE(game.Sees("Frame/Preview"));
    game.Tap("Shots/ScreenShot");
    game.Wait(0.2s);
    EXPECT_TRUE(game.Logged("screen taken"));
    EXPECT_TRUE(game.Sees("Frame/Preview"));
}

TEST(BenchSamples, GenericValuesCompareByTextAlone) {
    const genericClass a{"kelp"}, same{"kelp"}, other{"coral"}, none{std::nullopt}, alsoNone{std::nullopt};
    EXPECT_TRUE(a.Equals(&same));
    EXPECT_EQ(a.Hash(), same.Hash());
    EXPECT_FALSE(a.Equals(&other));
    EXPECT_TRUE(none.Equals(&alsoNone));
    EXPECT_FALSE(none.Equals(&a));
    // The cast gives the null pointer the type of the class, so it is compared as a missing
    // object. A plain string with the same text is still unequal, because it is of another type.
    EXPECT_FALSE(a.Equals(static_cast<const genericClass*>(nullptr)));
    const std::string text = "kelp";
    EXPECT_FALSE(a.Equals(&text));
    EXPECT_EQ(a.ToString(), "kelp");
    EXPECT_EQ(genericClass{}.ToString(), "");
}

TEST(BenchSamples, MissingCharactersAreListedOnceInOrder) {
    const FontFace* latin = Fonts::Find("Quicksand-Bold");
    ASSERT_NE(latin, nullptr);
    using List = CheckGlyphtextFont::CharList;
    EXPECT_EQ(CheckGlyphtextFont::FindMissingChars(U"aab", latin), List{});
    // The Latin font has the "a", so only the two Thai letters are left, in the order they first
    // appear and without the repeat. With no font at all, each character counts as missing, so
    // "aab" gives "a" and "b".
    EXPECT_EQ(CheckGlyphtextFont::FindMissingChars(U"กaขก", latin), (List{U'ก', U'ข'}));
    EXPECT_EQ(CheckGlyphtextFont::FindMissingChars(U"aab", nullptr), (List{U'a', U'b'}));
}

TEST_F(SamplesBenchPlay, TheSampleTradeHandlerIsFoundByItsName) {
    Launch("SamplesLab");
    ServiceObject service;
    // The handler is chosen at run time by this text, so the name must match the one it is
    // registered under; the logged line shows that its buy step ran.
    service.classToExcecute = "Moorglade::testTradeScript";
    const NStoreObject store;
    service.excecuteBuyClass(store, {}, {});
    EXPECT_TRUE(game.Logged("Buy"));
}

}  // namespace
