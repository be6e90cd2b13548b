#include "core/hub/Marrow.h"
#include "core/startup/KNSplashScreenController.h"
#include "core/startup/SplashSceneLoader.h"
#include "core/startup/SplashScreenController.h"
#include "core/startup/StartupRules.h"
#include "device/ConsentSdk.h"
#include "device/DeviceFacts.h"
#include "device/EngineAnalytics.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"
#include "ui/components/LinkOpener.h"

namespace {

class StartupPlay : public PlayTest {
protected:
    void Press(std::string_view path) {
        game.UntilTappable(path);
        // A button can take taps before its panel has settled, so the press waits a little longer.
        game.Wait(0.4s);
        game.Tap(path);
    }
    void EnterAge(std::string_view digits) {
        // One press for each digit: "34" presses Key3, then Key4, then Ok.
        for (const char digit : digits) Press(std::string("Key") + digit);
        Press("Ok");
    }
    // Writes the setup table with the named flag switched on, beside the two prefabs for the
    // notice and the keypad. It has to come before Launch. The doubled braces are literal ones for
    // the format call.
    void SetUpWith(std::string_view flag) {
        AddAsset("tables/BasicPackage/BasicSetupData.json",
                 fmt::format(R"({{"type": "BasicSetupData", "GDPR": "Privacy/Notice",
                                  "NumericAgeGate": "Privacy/AgeKeypad", "{}": true}})",
                             flag));
    }
    /// Scene 1 holds only the second splash step, and scene 2 is the game.
    void UseThreeScenes() {
        AddAsset("tables/SceneList.json", R"(["Splash", "Between", "Game"])");
        AddAsset("scenes/Between.json", R"({"children": [
            {"name": "Step", "components": {"KNSplashScreenController": {}}},
            {"name": "Taps", "components": {"EventSystem": {}}}]})");
    }
    void UntilOneSceneIsLeft() {
        // Both conditions are needed: the game's hub can exist while the second splash step is
        // still loaded, and the step is also absent before its scene comes.
        game.Until([] { return Marrow::Instance() && !FindObjectOfType<KNSplashScreenController>(); });
        EXPECT_EQ(Scenes::Get().Loaded().size(), 1u);
    }
    // True after one call or more; tests that care about the number or the arguments compare the
    // recorded list instead.
    static bool Called(std::string_view call) { return !Service<StandIns>().Calls(call).empty(); }
    static float Progress() { return FindObjectNamed("Progress")->Find("Fill")->GetComponent<Image>()->fillAmount; }
};

TEST_F(StartupPlay, AFirstLaunchAsksEverythingAndTheSecondNothing) {
    // An offset of three hours counts as European, which brings the privacy notice and the consent
    // form as well as the keypad.
    game.options.utcOffset = TimeSpan(3, 0, 0);
    Launch();
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Mark"));
    EXPECT_TRUE(game.Logged("splash_jingle"));
    Press("Accept");
    game.Wait(11s);
    EnterAge("34");
    game.UntilTappable("Allow");
    // While a question is open the bar stands at nine tenths and the hub does not exist yet; the
    // last answer lets the rest go on.
    EXPECT_FLOAT_EQ(Progress(), 0.9f);
    EXPECT_FALSE(Marrow::Instance()) << "the game waits behind the questions";
    Press("Allow");
    UntilInGame();

    // The counter runs one ahead of the launches: it reads 2 after the first and 3 after the
    // second.
    EXPECT_EQ(game.Pref("MySessions"), Json(2));
    EXPECT_EQ(game.Pref("PlayerAge"), Json(34));
    EXPECT_EQ(game.Pref("UserType"), Json("EU"));
    EXPECT_TRUE(Called("Attribution.ResumeAllTracking"));
    EXPECT_EQ(Service<ConsentSdk>().Status(), ConsentStatus::Obtained);
    EXPECT_EQ(Scenes::Get().Loaded().size(), 1u);
    // The splash's own event system has to go with its scene, yet one must still be current, or
    // the game would take no taps.
    EXPECT_FALSE(FindObjectNamed("SplashEventSystem"));
    EXPECT_TRUE(EventSystem::Current());
    const Json firstDate = game.Pref("FirstSessionDate");
    EXPECT_THAT(firstDate.AsString(), testing::MatchesRegex("2025-06-11T12:00:..Z"));

    // No question is answered after this relaunch, and the date of the first session must stay as
    // it was a day before.
    game.Relaunch(24h);
    UntilInGame();
    EXPECT_EQ(game.Pref("MySessions"), Json(3));
    EXPECT_EQ(game.Pref("FirstSessionDate"), firstDate);
}

TEST_F(StartupPlay, TheConsentFormsAnswerReachesTheAds) {
    game.options.utcOffset = TimeSpan(3, 0, 0);
    Launch();
    Press("Accept");
    EnterAge("34");
    Press("Allow");
    UntilInGame();
    // Exactly one call is expected, so a second report to the ads would fail here too.
    EXPECT_THAT(Service<StandIns>().Calls("Ads.SetConsent"), testing::ElementsAre("true"));

    // The answer is changed through the privacy options while the game runs, and the next launch
    // has to pass on the new one.
    Service<ConsentSdk>().ShowPrivacyOptionsForm();
    Press("Refuse");
    game.Relaunch();
    UntilInGame();
    EXPECT_THAT(Service<StandIns>().Calls("Ads.SetConsent"), testing::ElementsAre("false"));
}

// The addresses are the settings', not the texts'.
TEST_F(StartupPlay, ThePrivacyNoticesLinksOpenThePolicyAndTheTermsWhereTheSettingsSay) {
    UseSettings(Json::Object(
        {{"privacyUrl", "https://harbour.example/policy"}, {"termsUrl", "https://harbour.example/terms"}}));
    game.options.utcOffset = TimeSpan(1, 0, 0);
    Launch();
    game.UntilTappable("Accept", 10s);
    const Ref<Text> note = FindObjectOfType<LinkOpener>()->GetComponent<Text>();
    for (const auto& [link, address] :
         {std::pair{0, "https://harbour.example/policy"}, {1, "https://harbour.example/terms"}}) {
        const TextLink& words = note->Layout().Links()[link];
        // The middle character of the link's words is the target: a link of 14 characters that
        // starts at 40 is tapped at character 47.
        const Rect middle = note->Layout().CharacterRect(words.firstCharacter + words.characterCount / 2);
        // The layout counts from the corner of the text's rectangle, so that corner is added
        // before the point is turned into a place on the screen.
        game.Tap(ToScreen(note->Owner()).Point(middle.Center() + note->LocalRect().min));
        EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), testing::Contains(address));
    }
    EXPECT_TRUE(game.Sees("Accept")) << "the notice waits for its answer";
}

// The harbour comes first, and the game's name a moment after it.
TEST_F(StartupPlay, TheTitleComesAMomentAfterTheHarbour) {
    Launch();
    game.Until([&] { return game.Sees("Title(Clone)/Harbour/Town"); }, 10s);
    EXPECT_FALSE(game.Sees("Title(Clone)/Logo"));
    // The logo must still be missing after 0.9 seconds and be there after 1.1, which pins its
    // delay to about one second.
    game.Wait(0.9s);
    EXPECT_FALSE(game.Sees("Title(Clone)/Logo"));
    game.Wait(0.2s);
    EXPECT_EQ(game.See("Title(Clone)/Logo").sprite, "splash/logo");
}

// Nothing is chosen yet while the game loads, so the line under the harbour speaks the device's language, and a
// language that it has no line in gets the first.
TEST_F(StartupPlay, TheLoadingLineSpeaksTheDevicesLanguageWithTheGamesName) {
    // French stands for a language without a line of its own, so it expects the English one, which
    // comes first.
    const std::pair<std::string_view, std::string_view> languages[] = {
        {"en", "Opening Kelpnook for the day..."},
        {"es", "Abriendo Kelpnook para el d\u00eda..."},
        {"fr", "Opening Kelpnook for the day..."},
    };
    for (const auto& [language, line] : languages) {
        SCOPED_TRACE(language);
        BeforeStart([language] { Service<DeviceFacts>().language = std::string(language); });
        Launch();
        game.Until([&] { return game.Sees("Splash/Loading"); }, 10s);
        EXPECT_EQ(game.See("Splash/Loading").text, line);
        // The game is quit so that the next language begins with a launch of its own.
        game.Quit();
    }
}

TEST_F(StartupPlay, AChildOutsideEuropeSeesOnlyTheKeypadAndIsNotTracked) {
    // Four hours ahead is already outside Europe, so the keypad is the first thing to answer.
    game.options.utcOffset = TimeSpan(4, 0, 0);
    Launch();
    EnterAge("9");
    UntilInGame();
    EXPECT_EQ(game.Pref("UserType"), Json("WW"));
    // Null means that the preference was never written, so the notice was not shown at all.
    EXPECT_TRUE(game.Pref("HasShownGDPR").IsNull());
    EXPECT_TRUE(Called("Attribution.StopAllTracking"));
    EXPECT_FALSE(Called("Consent.RunConsentFlow"));
    // The engine's own limit is not yet set in the run in which the age is entered; it holds from
    // the next launch, when the age is already stored.
    EXPECT_FALSE(Service<EngineAnalytics>().limitUserTracking);
    game.Relaunch();
    EXPECT_TRUE(Service<EngineAnalytics>().limitUserTracking);
}

TEST_F(StartupPlay, TheKeypadKeepsTheLastTwoDigits) {
    Launch();
    Press("Accept");
    // Each row builds on the one before. After 42, a 7 pushes out the 4 and leaves 27; Back leaves
    // 2, and 0 makes 20. Another 0 would make 00, which is no age, so the display is blank again
    // and a further Back changes nothing.
    const std::pair<const char*, const char*> presses[] = {
        {"Key4", "4"}, {"Key2", "42"}, {"Key7", "27"}, {"Back", "2"}, {"Key0", "20"}, {"Key0", "- -"}, {"Back", "- -"}};
    for (const auto& [key, shown] : presses) {
        Press(key);
        EXPECT_EQ(game.See("Age").text, shown);
    }
    // Tapped by its position, because Press would wait for the button to become tappable, and here
    // the tap has to have no effect.
    game.Tap(game.See("Ok").rect.Center());
    EXPECT_TRUE(game.Pref("PlayerAge").IsNull());
}

TEST_F(StartupPlay, TheConsentFormComesBackUntilItIsAnswered) {
    // With this flag the keypad does not come, so the test enters no age and still finds one
    // stored.
    SetUpWith("isGlobalAudience");
    game.options.utcOffset = TimeSpan(2, 0, 0);
    Launch();
    // The consent service is told to fail before the notice is accepted, since the form would come
    // after it.
    Service<StandIns>().Tell("Consent", Outcome::Fail);
    Press("Accept");
    UntilInGame();
    EXPECT_EQ(game.Pref("PlayerAge"), Json(36));
    // A failed request leaves the status unknown, which is why the next launch asks again. Once
    // refused there, the form returns only when it is called up on purpose.
    EXPECT_EQ(Service<ConsentSdk>().Status(), ConsentStatus::Unknown);
    game.Relaunch();
    Press("Refuse");
    UntilInGame();
    Service<ConsentSdk>().ShowPrivacyOptionsForm();
    Press("Allow");
    EXPECT_EQ(game.Pref("ConsentAnswer"), Json(1));
}

// One row for each kind of region: the launch's offset, the consent status it should end with and
// the privacy choices it should offer.
struct ConsentRegion {
    int offsetHours;
    ConsentStatus status;
    std::string_view settingsOffer;
    /// What the privacy centre's do-not-sell button opens.
    std::string_view doNotSellOpens;
};

// GoogleTest prints a parameter through this function, so a failure names the region as UTC+1 or
// UTC-5.
void PrintTo(const ConsentRegion& region, std::ostream* out) {
    *out << "UTC" << std::showpos << region.offsetHours;
}

class ConsentByRegion : public StartupPlay, public testing::WithParamInterface<ConsentRegion> {};

// The consent service asks only where the law wants consent, and the settings and the privacy centre offer what
// follows from its answer: the service's own options where it asked, else the do-not-sell panel.
TEST_P(ConsentByRegion, IsAskedForOnlyWhereTheLawWantsItAndThePrivacyChoicesFollow) {
    const ConsentRegion& region = GetParam();
    // Whether questions are expected follows from the row's final status, and the branches below
    // all go by it.
    const bool asked = region.status != ConsentStatus::NotRequired;
    game.options.utcOffset = TimeSpan(region.offsetHours, 0, 0);
    Launch();
    if (asked) Press("Accept");
    game.UntilTappable("Key3", 30s);
    EnterAge("34");
    if (asked) {
        game.UntilTappable("Allow");
        // Before the answer the status is only Required; it becomes Obtained after Allow.
        EXPECT_EQ(Service<ConsentSdk>().Status(), ConsentStatus::Required);
        Press("Allow");
    }
    UntilInGame();
    EXPECT_EQ(Service<ConsentSdk>().Status(), region.status);
    EXPECT_THAT(Service<StandIns>().Calls("Ads.SetConsent"), testing::ElementsAre("true"));

    for (const char* button : {"MainButton", "Menu/Settings"}) Press(button);
    game.UntilTappable(region.settingsOffer);
    // The two offers exclude each other, so the one for the other kind of region must be out of
    // sight.
    EXPECT_FALSE(game.Sees(asked ? "Links/DoNotSell" : "Links/PrivacyOptions"));
    for (const char* button : {"Links/PrivacyCenter", "Choices/DoNotSell"}) Press(button);
    game.UntilTappable(region.doNotSellOpens);
    EXPECT_EQ(game.Sees("Choices/PrivacyOptions"), asked);
    // Only the do-not-sell panel has a link to the policy to follow; where consent was asked, the
    // button opens the consent form instead.
    if (!asked) {
        Press(region.doNotSellOpens);
        EXPECT_THAT(Service<StandIns>().Calls("Links.Open"),
                    testing::ElementsAre(testing::HasSubstr("/privacy-policy/")));
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, ConsentByRegion,
                         testing::Values(ConsentRegion{1, ConsentStatus::Obtained, "Links/PrivacyOptions",
                                                       "ConsentForm(Clone)/Form/Panel/Body/Allow"},
                                         ConsentRegion{-5, ConsentStatus::NotRequired, "Links/DoNotSell",
                                                       "OptOut/Panel/Body/ReadPolicy"}),
                         [](const testing::TestParamInfo<ConsentRegion>& info) {
                             return info.param.status == ConsentStatus::NotRequired ? std::string("Elsewhere")
                                                                                    : std::string("Europe");
                         });

TEST_F(StartupPlay, EveryThirdLaunchAfterTheTutorialWaitsForItsAdvert) {
    // The settings below point at this server, so it is kept for the whole test.
    const LocalServer promotions;
    UseSettings(Json::Object({{"crossPromoServer", promotions.Url("/crosspromo/graphql")}}));
    BeforeStart([] {
        Prefs().SetInt("TutorialFinished", 1);
        // With an age already stored and an offset outside Europe, no question stands before the
        // advert.
        Prefs().SetInt("PlayerAge", 12);
        Prefs().SetInt("MySessions", 3);
    });
    game.options.utcOffset = TimeSpan(9, 0, 0);
    Launch();
    game.UntilTappable("CrossPromo/FullscreenLandscape(Clone)/Card/Close");
    // The advert does not go away by itself: after ten seconds the launch still counts as a
    // promotion session, and only the close button lets the game in.
    game.Wait(10s);
    EXPECT_TRUE(StartupRules::IsCrossPromoSession());
    game.Tap("CrossPromo/FullscreenLandscape(Clone)/Card/Close");
    UntilInGame();
    EXPECT_FALSE(StartupRules::IsCrossPromoSession());
}

TEST_F(StartupPlay, WithNoPromotionToShowTheThirdLaunchGoesOn) {
    BeforeStart([] {
        Prefs().SetInt("TutorialFinished", 1);
        Prefs().SetInt("MySessions", 3);
    });
    LaunchIntoGame();
    // The failure is logged and the promotion session ends, so the start does not wait for an
    // advert that will not come.
    EXPECT_TRUE(game.Logged("[CrossPromo] Exception: no configuration is active"));
    EXPECT_FALSE(StartupRules::IsCrossPromoSession());
}

TEST_F(StartupPlay, ATestersDaysCountFromTheLocalTimeOfTheFirstSession) {
    game.options.utcOffset = TimeSpan(9, 0, 0);
    LaunchIntoGame();
    // Stores a list of days and a chance, then asks the rule at once, so each line below is a case
    // of its own.
    const auto asks = [](std::string days, float chance) {
        Prefs().SetString("CP_OverrideDays", days);
        Prefs().SetFloat("CP_OverrideProb", chance);
        return StartupRules::TesterAsksForCrossPromo();
    };
    // Twenty-five hours after the first session it is day 1. The list "5,1" holds that day and the
    // second list does not, and its oversized number must be passed over without trouble. With a
    // chance of 0 even the right day says no.
    game.MoveClock(25h);
    EXPECT_TRUE(asks("5,1", 1));
    EXPECT_FALSE(asks("0,2,99999999999", 1));
    EXPECT_FALSE(asks("1", 0));
    // A list with one bad entry is refused as a whole: "1, 2" and "-1,1" both contain day 1 and
    // still give no.
    for (const char* malformed : {"", "1,", "1, 2", "-1,1"}) EXPECT_FALSE(asks(malformed, 1)) << malformed;
}

TEST(StartupRulesTest, EuropeGoesByWholeHours) {
    // The part after the point is dropped towards zero: -2.5 counts as -2 and 3.5 as 3, both
    // inside, while -3 is outside.
    EXPECT_TRUE(StartupRules::IsEuropeanZone(TimeSpan::FromHours(-2.5)));
    EXPECT_TRUE(StartupRules::IsEuropeanZone(TimeSpan::FromHours(3.5)));
    EXPECT_FALSE(StartupRules::IsEuropeanZone(TimeSpan::FromHours(-3)));
}

TEST_F(StartupPlay, DeferredPopupsHoldBackTheThirdScene) {
    UseThreeScenes();
    SetUpWith("showPopupsInNextScene");
    Launch();
    Press("Accept");
    game.Wait(5s);
    // The session is already counted, but the game's hub is missing: the third scene waits for the
    // age, which is entered only now.
    EXPECT_EQ(game.Pref("MySessions"), Json(2));
    EXPECT_FALSE(Marrow::Instance());
    EnterAge("10");
    UntilOneSceneIsLeft();
    EXPECT_TRUE(game.Logged("willShowCrossPromo : False, MySessions: 2"));
    EXPECT_FALSE(FindObjectOfType<SplashScreenController>());
    EXPECT_FALSE(FindObjectNamed("LoadPopups"));
}

TEST_F(StartupPlay, WithNothingDeferredTheSecondStepGoesStraightOn) {
    // The same three scenes without the flag, so the second step has nothing to wait for.
    UseThreeScenes();
    LaunchIntoGame();
    UntilOneSceneIsLeft();
    EXPECT_TRUE(FindObjectNamed("Controller"));
}

TEST_F(StartupPlay, TheHarbourFillsMoreOfAnUprightWindow) {
    // The shares are of the window's height: at least 713 of 720 pixels in the wide window and 768
    // of 1280 in the upright one.
    const std::pair<PixelSize, float> shapes[] = {{{1280, 720}, 0.99f}, {{720, 1280}, 0.6f}};
    for (const auto& [size, share] : shapes) {
        game.options.size = size;
        Launch();
        game.Until([&] { return game.Sees("Harbour/Sky") && game.Sees("Logo"); });
        game.Wait(1s);
        EXPECT_GE(game.See("Harbour/Sky").rect.size.y / static_cast<float>(size.height), share);
        // With y growing upwards, the logo's lower edge has to lie above the middle of the window.
        EXPECT_GT(game.See("Logo").rect.min.y, size.height / 2.0f);
        game.Quit();
    }
}

class PlainLoaderPlay : public PlayTest {
protected:
    Ref<SplashSceneLoader> LoadGameWith(std::string_view picture) {
        // The picture goes in as raw JSON, so a caller passes either a quoted reference or a bare
        // null.
        AddAsset("scenes/Plain.json", fmt::format(R"({{"children": [{{"name": "Plain", "children": [
            {{"name": "Colour", "components": {{"Image": {{}}}}}},
            {{"name": "Picture", "active": false, "components": {{"CanvasGroup": {{}}, "Image": {{}}}}}},
            {{"name": "Logo", "components": {{"Image": {{}}, "SplashSceneLoader":
                {{"colorScreen": "@Colour", "progressBar": "@Picture", "gameSplashImage": {}}}}}}}]}}]}})",
                                                  picture));
        Launch("Plain");
        (*SplashSceneLoader::Instance)->LoadGame();
        // Two seconds are enough for the game to load if nothing holds it back, so a hub still
        // missing afterwards means that the loader is waiting.
        game.Wait(2s);
        return *SplashSceneLoader::Instance;
    }
};

TEST_F(PlainLoaderPlay, WaitsForItsLogoThenMergesAndGoes) {
    const Ref<SplashSceneLoader> loader = LoadGameWith("\"@Picture\"");
    EXPECT_FALSE(Marrow::Instance());
    // With a picture, the loader holds the game until this call; after it the plain scene goes and
    // one scene is left.
    loader->CanLoadNextScene();
    game.Until([] { return !FindObjectNamed("Plain"); });
    EXPECT_TRUE(Marrow::Instance());
    EXPECT_EQ(Scenes::Get().Loaded().size(), 1u);
    EXPECT_EQ(game.Pref("USER_AGE"), Json(1800));
}

TEST_F(PlainLoaderPlay, WithNoPictureItOnlyShrinksAndLoads) {
    // Without a picture nothing has to be released: the loader shrinks to nothing and the game
    // loads beside the plain scene, which stays, hence two scenes.
    EXPECT_EQ(LoadGameWith("null")->Owner().LocalScale(), Vec2(0, 0));
    EXPECT_TRUE(Marrow::Instance());
    EXPECT_EQ(Scenes::Get().Loaded().size(), 2u);
}

}  // namespace
