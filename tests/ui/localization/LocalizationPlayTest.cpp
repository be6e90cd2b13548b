/*
 * Launches a scene called "Texts" from the "languages" fixture and checks the wording, alignment,
 * font and outline its text objects end up with. A test sets deviceLanguage before Launch, because
 * a hook hands it to the game only as the game starts. Widgets are then looked up by name under
 * the object "UI", and language changes come from taps, direct calls or a relaunch.
 */
#include "device/DeviceFacts.h"
#include "engine/render/WorldText.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/PlayTest.h"

namespace {

class LocalizationPlay : public PlayTest {
protected:
    LocalizationPlay() {
        UseFixture("languages");
        // Captures this rather than a value, so a language assigned in the test body, after this
        // constructor has run, still counts.
        BeforeStart([this] { Service<DeviceFacts>().language = deviceLanguage; });
    }

    template <class T = Text>
    static Ref<T> The(std::string_view name) {
        // Searches afresh at each call, so a test need not carry a reference across a relaunch.
        return FindObjectNamed("UI")->Find(name)->GetComponent<T>();
    }

    std::string deviceLanguage = "en";
};

TEST_F(LocalizationPlay, AChoiceRedrawsEveryTextAndOutranksTheDeviceAfterARelaunch) {
    deviceLanguage = "es";
    Launch("Texts");
    EXPECT_TRUE(game.SeesText("¡Te damos la bienvenida a Kelpnook!"));
    // Following the device must not be stored as if the player had chosen.
    EXPECT_TRUE(game.Pref("SelectedLanguage").IsNull());

    // "Kept" is inactive while the language changes, so it has to catch up when it is activated
    // again.
    The("Kept")->Owner().SetActive(false);
    game.Tap("English");
    EXPECT_TRUE(game.SeesText("Welcome to Kelpnook!"));
    EXPECT_EQ(FindObjectOfType<WorldText>()->Text(), "Hello");
    The("Kept")->Owner().SetActive(true);
    EXPECT_EQ(The("Kept")->text, "Hello");

    // A refused language must leave the earlier choice in place: after the relaunch the text is
    // still English, though the device says "es".
    EXPECT_FALSE(Localization::Get().SelectLanguage("ja"));
    game.Relaunch();
    EXPECT_EQ(The("Start")->text, "Hello");
    EXPECT_EQ(Localization::Get().DetectedLanguageCode(), "es");
}

TEST_F(LocalizationPlay, ARightToLeftLanguageMirrorsAlignmentAndBringsItsFont) {
    Launch("Texts");
    Localization::Get().SelectLanguage("he");
    EXPECT_EQ(The("Start")->alignment, TextAlignment::TopRight);
    EXPECT_EQ(The("Start")->font, "NotoSansHebrew-Bold");
    EXPECT_EQ(The("Start")->outlineWidth, 4);
    // Activated only after the choice, this text takes the new font but keeps its own content.
    The("Typed")->Owner().SetActive(true);
    EXPECT_EQ(The("Typed")->font, "NotoSansHebrew-Bold");
    EXPECT_EQ(The("Typed")->text, "42");

    // An untranslated line keeps the fallback's font and material.
    EXPECT_EQ(The("Middle")->text, "Ahoy");
    EXPECT_EQ(The("Middle")->font, "");
    EXPECT_EQ(The("Middle")->outlineWidth, 1);
    EXPECT_EQ(The("Middle")->alignment, TextAlignment::Center);
    EXPECT_TRUE(game.Logged("Could not find key Line for current language 2. Falling back to 0 with Ahoy"));

    game.Tap("English");
    // Going back restores each text's own alignment: TopLeft for "Start", which was mirrored to
    // TopRight, and Right for "Kept".
    EXPECT_EQ(The("Start")->alignment, TextAlignment::TopLeft);
    EXPECT_EQ(The("Kept")->alignment, TextAlignment::Right);
    game.Tap("Material1");
    EXPECT_EQ(FindObjectNamed("Sample")->GetComponent<Text>()->outlineWidth, 1);
}

TEST_F(LocalizationPlay, LookupsFillParametersAndBracketWhatIsMissing) {
    deviceLanguage = "es";
    Launch("Texts");
    const Localization& texts = Localization::Get();
    // The "{0}" passed as the second value comes out as it is and is not filled in again with 2;
    // "{w}" is no parameter and stays too.
    EXPECT_EQ(Localized("Order", 2, "{0}"), "2 for {0}{w} at Kelpnook");
    EXPECT_EQ(Localized("Nothing"), "[Nothing]");
    EXPECT_EQ(Localized("Blank"), "[Blank]");
    EXPECT_EQ(texts.GetText("Hello", {}, true), "Hello");
    EXPECT_EQ(texts.GetCommand("Line", "ActorID"), "1006");
    // Covers other names on a key that has a command, that command's name on another key, and an
    // unknown key. Each gives nullopt, not an empty string.
    for (const auto& [key, name] : {std::pair{"Line", "POSE"}, {"Line", "Hat"}, {"Hello", "ActorID"}, {"No", "POSE"}}) {
        EXPECT_EQ(texts.GetCommand(key, name), std::nullopt) << key << ' ' << name;
    }
    The<LocalizedText>("Middle")->Show("Order", "Tea", "two");
    EXPECT_EQ(The("Middle")->text, "Tea for two{w} at Kelpnook");
}

TEST_F(LocalizationPlay, ASelfContainedTextFollowsTheDevice) {
    for (const auto& [language, shown] :
         {std::pair{"es", "Oh, ay"}, {"fr", "Kelpnook, ay Kelpnook"}, {"de", "Kelpnook, ay Kelpnook"}}) {
        // The device's language is read at the start, so each pass after the first needs a new
        // launch.
        if (game.IsRunning()) game.Quit();
        deviceLanguage = language;
        Launch("Texts");
        EXPECT_EQ(The("Device")->text, shown) << language;
    }
    // With nothing to show it in, the text is left out rather than stopping the scene.
    EXPECT_TRUE(game.Logged("Textless has no text to show \"Ahoy\" in"));
}

TEST_F(LocalizationPlay, TheTitleComesAfterASecond) {
    Launch("Texts");
    // The two waits straddle the second: 0.8 is before it, 0.8 + 0.3 = 1.1 after it.
    game.Wait(0.8);
    EXPECT_FALSE(The<Image>("Logo")->sprite);
    game.Wait(0.3);
    EXPECT_TRUE(The<Image>("Logo")->sprite);
    EXPECT_FALSE(The<Image>("NoLogo")->Enabled());
}

}  // namespace
