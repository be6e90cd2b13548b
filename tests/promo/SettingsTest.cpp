#include "device/ConsentSdk.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "meta/shop/DoublePaymentButton.h"
#include "promo/links/OutAppMessage.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "support/PopupStackTest.h"
#include "ui/popups/CallAnyPopup.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lets a test dictate the consent status and count the forms. The consent flow ends at once, so
// nothing waits for it.
struct FixedConsent : ConsentSdk {
    void SetDebugMode(bool) override {}
    Routine RunConsentFlow() override { co_return; }
    void ShowPrivacyOptionsForm() override { ++formsShown; }
    ConsentStatus Status() const override { return status; }

    ConsentStatus status = ConsentStatus::Unknown;
    int formsShown = 0;
};

/// The shipped settings and the screens behind them.
class SettingsPlay : public PopupStackTest {
protected:
    void SetUp() override {
        // A small object with the two components that switch offers on and off, used to test their
        // rule apart from the shipped screens.
        AddAsset("templates/Offers.json", R"({
            "components": { "ConsentSettings": { "button": "@Consent" }, "ShowOnlyUSDandQA": { "objectsToShow": ["@Us"] } },
            "children": [ { "name": "Consent" }, { "name": "Us", "active": false } ] })");
        LaunchIntoGame();
        // Provided only after the launch, so it answers the screens that are opened from here on.
        Provide<ConsentSdk, FixedConsent>();
    }

    void OpenSettings() {
        // Opens the popup through a caller component instead of the HUD's menu, so these tests do
        // not depend on the menu button.
        GameObject::Create("Caller")->AddComponent<CallAnyPopup>()->ShowPopup("SettingsPopup");
        Settle();
    }
    void Choose(std::string_view path) {
        game.Tap(path);
        // Some choices quit the game, and then there is nothing left to settle.
        if (game.IsRunning()) Settle();
    }
    /// Which of the two opt-out buttons show.
    std::string Offers() {
        return fmt::format("{}{}", game.Sees("DoNotSell") ? "sell" : "", game.Sees("PrivacyOptions") ? "options" : "");
    }
    static std::vector<std::string> Opened() { return Service<StandIns>().Calls("Links.Open"); }
    static float MusicDecibels() { return Assets().Require<AudioMixerGroup>("Audio/Groups/MUSIC")->decibels; }
};

TEST_F(SettingsPlay, AVolumeIsHeardAtOnceStoredOnReleaseAndKept) {
    OpenSettings();
    const Vec2 middle = game.See("Music/Slider").rect.Center();
    // Press and release are kept apart to look at the state between them: the mixer already
    // follows the finger while the preference still holds 0.8.
    Service<Input>().PressPointer(middle);
    game.Step(2);
    EXPECT_NEAR(MusicDecibels(), -40, 1);
    EXPECT_EQ(Prefs().GetFloat("MUSIC"), 0.8f);
    Service<Input>().ReleasePointer(middle);
    game.Step(2);
    EXPECT_NEAR(Prefs().GetFloat("MUSIC"), 0.5, 0.02);

    game.Relaunch();
    UntilInGame();
    Settle();
    // Checked before the settings are opened again, so the stored volume must be applied by the
    // start itself and not by the slider.
    EXPECT_NEAR(MusicDecibels(), -40, 1);
    OpenSettings();
    EXPECT_NEAR(game.See("Music/Slider").object->GetComponent<Slider>()->Value(), 0.5, 0.02);
    EXPECT_EQ(game.See("Sounds/Slider").object->GetComponent<Slider>()->Value(), 1);
}

TEST_F(SettingsPlay, SwitchingLanguageRedrawsTheOpenTextsAndMovesTheMark) {
    const auto tint = [&](std::string_view button) { return game.See(button).object->GetComponent<Image>()->color; };
    OpenSettings();
    // The mark's colour is taken from the current language's button, so the test needs no fixed
    // colour value.
    const Color marked = tint("English");
    Choose("Spanish");
    EXPECT_TRUE(game.SeesText("Ajustes") && game.SeesText("Música"));
    EXPECT_FALSE(game.SeesText("Support"));
    EXPECT_TRUE(tint("Spanish") == marked && tint("English") != marked);

    // The HUD's boosts set their captions themselves, and follow too.
    const auto caption = [](const Component& boost) {
        return boost.Owner().Find("Button/Caption")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(caption(*FindObjectOfType<SpeedCookingButton>()), "Cocina rápida");
    EXPECT_EQ(caption(*FindObjectOfType<DoublePaymentButton>()), "Pago doble");
}

TEST_F(SettingsPlay, SoundsOnOpeningAndClosing) {
    // Takes out what the launch has logged, so that only the popup's own sounds are found below.
    game.TakeLog();
    OpenSettings();
    EXPECT_TRUE(game.Logged("MENU_OPEN"));
    EXPECT_FALSE(game.Logged("MENU_CLOSE"));
    Choose("Panel/Close");
    EXPECT_TRUE(game.Logged("MENU_CLOSE"));
    EXPECT_FALSE(Stack().IsAnyPopupOpen());
}

// Each row gives the buttons expected in the settings and then in the privacy centre. With USD and
// a status of Obtained the settings show only the options, while the centre shows both buttons.
// EUR removes the sale button unless a tester plays, and a status of Required leaves the options
// to the centre alone. At 17 nothing shows, whatever the other values are.
TEST_F(SettingsPlay, TheOffersFollowAgeCurrencyAndConsent) {
    using enum ConsentStatus;
    const struct {
        int age;
        const char* currency;
        bool tester;
        ConsentStatus status;
        std::string settings, center;
    } cases[] = {
        {30, "nan", false, Unknown, "sell", "sell"},        {30, "USD", false, Obtained, "options", "selloptions"},
        {30, "EUR", false, Obtained, "options", "options"}, {30, "EUR", false, Required, "", "options"},
        {30, "EUR", true, NotRequired, "sell", "sell"},     {17, "USD", true, Obtained, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Prefs().SetInt("PlayerAge", c.age);
        Prefs().SetString("CountryCurrencyCode", c.currency);
        Prefs().SetInt("IsQAPlaying", c.tester);
        Service<FixedConsent>().status = c.status;
        OpenSettings();
        EXPECT_EQ(Offers(), c.settings);
        Choose("PrivacyCenter");
        EXPECT_EQ(Offers(), c.center);
        Stack().CloseAll();

        const Ref<GameObject> small = Instantiate(Assets().Require<GameObject>("Offers"));
        EXPECT_EQ(small->Find("Consent")->ActiveSelf(), c.status == Obtained);
        // The second object follows the same rule as the centre's sale button, so the expected
        // text of the centre serves for both.
        EXPECT_EQ(small->Find("Us")->ActiveSelf(), c.center.starts_with("sell"));
    }
}

TEST_F(SettingsPlay, WhereThereIsAConsentFormEveryChoiceLeadsToIt) {
    Service<FixedConsent>().status = ConsentStatus::Obtained;
    OpenSettings();
    for (const char* button : {"PrivacyOptions", "PrivacyCenter", "DoNotSell", "PrivacyOptions"}) Choose(button);
    // Three forms for four presses: the privacy centre is a screen of its own, and the other three
    // presses each bring up the form.
    EXPECT_EQ(Service<FixedConsent>().formsShown, 3);
}

TEST_F(SettingsPlay, OptingOutInTheCentreShowsTheNoticeQuitsAndIsStored) {
    OpenSettings();
    // Cancelling returns to the centre without quitting, so the second press on the same button
    // can go through to the end.
    for (const char* button : {"PrivacyCenter", "DoNotSell", "Cancel", "DoNotSell", "Accept"}) Choose(button);
    EXPECT_TRUE(game.SeesText("the game will now reset"));
    Choose("ResetNotice/Panel/Body/Accept");
    ASSERT_FALSE(game.IsRunning());
    game.Launch();
    // Opting out in the centre is stored under a different key than the system dialog's answer,
    // which the next test reads.
    EXPECT_EQ(game.Pref("GDPROut").AsInt(), 1);
}

TEST_F(SettingsPlay, OptingOutInTheSystemDialogShowsTheNoticeQuitsAndIsStored) {
    OpenSettings();
    Choose("DoNotSell");
    EXPECT_TRUE(game.SeesText("Privacy Policy https://kelpnook.example/privacy-policy/ for more"));
    Choose("Decline");
    // The default of -1 tells a refusal stored as 0 from an answer that was never written.
    EXPECT_EQ(Prefs().GetInt("CCPAOut", -1), 0);

    Choose("DoNotSell");
    Choose("Accept");
    EXPECT_TRUE(game.SeesText("the game will now reset"));
    // The first Accept answers the dialog and this one the notice; only then does the game quit.
    Choose("Accept");
    ASSERT_FALSE(game.IsRunning());
    game.Launch();
    EXPECT_EQ(game.Pref("CCPAOut").AsInt(), 1);
}

TEST_F(SettingsPlay, OnceTheAgeIsAMinorsEveryLinkAsksFirst) {
    OpenSettings();
    Choose("Links/Age");
    const Rect slider = game.See("AgeSlider/Slider").rect;
    // A tap at a fifth of the slider's width, which the assertion below confirms to be an age
    // under 18.
    game.Tap(slider.min + slider.size * Vec2{0.2f, 0.5f});
    Choose("Ok");
    ASSERT_LT(Prefs().GetInt("PlayerAge"), 18);
    EXPECT_EQ(Offers(), "");

    for (const char* button : {"PrivacyCenter", "Policy", "Cancel", "Policy"}) Choose(button);
    // The policy was asked for twice and cancelled once; the second confirmation is still open
    // here, so nothing may have gone out yet.
    EXPECT_THAT(Opened(), IsEmpty());
    for (const char* button : {"Accept", "Terms", "Accept", "Done", "Support", "Send"}) Choose(button);
    // The mail has been requested too, but its own confirmation is still waiting, so only the two
    // web pages are recorded.
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/"), HasSubstr("/terms-of-service/")));
    EXPECT_TRUE(game.SeesText("Off to the postbox"));
    Choose("Accept");
    EXPECT_THAT(Strings::PercentDecode(Opened().back()),
                testing::AllOf(HasSubstr("mailto:families@"), HasSubstr("Battery Level: 100 -\r\n")));
}

// The California entry follows age, currency and tester flag: "nan" shows it as USD does, EUR
// hides it except for a tester, and a minor does not see it even with USD.
TEST_F(SettingsPlay, CaliforniaRightsShowWhereTheSaleOfDataMayBeRefusedAndOptOutOfIt) {
    const struct {
        int age;
        const char* currency;
        bool tester;
        bool shown;
    } cases[] = {
        {30, "nan", false, true}, {30, "EUR", false, false}, {30, "EUR", true, true}, {17, "USD", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Prefs().SetInt("PlayerAge", c.age);
        Prefs().SetString("CountryCurrencyCode", c.currency);
        Prefs().SetInt("IsQAPlaying", c.tester);
        OpenSettings();
        Choose("PrivacyCenter");
        EXPECT_EQ(game.Sees("Choices/California"), c.shown);
        Stack().CloseAll();
        Settle();
    }

    Prefs().SetInt("PlayerAge", 30);
    Prefs().SetString("CountryCurrencyCode", "USD");
    OpenSettings();
    for (const char* button : {"PrivacyCenter", "California", "Decline"}) Choose(button);
    // Declining is stored at once and leaves the centre open, so the same entry can be pressed
    // again straight away.
    EXPECT_EQ(Prefs().GetInt("CCPAOut", -1), 0);
    for (const char* button : {"California", "Accept"}) Choose(button);
    EXPECT_TRUE(game.SeesText("closes now to apply"));
    Choose("Accept");
    ASSERT_FALSE(game.IsRunning());
    game.Launch();
    EXPECT_EQ(game.Pref("CCPAOut").AsInt(), 1);
}

// The link in this panel has no confirmation, as the panel's button is not offered to minors. The
// panel must stay open behind the policy so that the player can still decide.
TEST_F(SettingsPlay, TheDoNotSellPanelOpensThePolicyAtOnceForTheAdultsThatReachIt) {
    OpenSettings();
    for (const char* button : {"PrivacyCenter", "DoNotSell", "ReadPolicy"}) Choose(button);
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/")));
    EXPECT_TRUE(game.Sees("OptOut/Panel/Body/Accept"));
    game.Shot(testing::TempDir() + "do-not-sell-panel.png");
}

TEST_F(SettingsPlay, ANewAccountsTermsAndPolicyAskAMinorBeforeTheyOpen) {
    Prefs().SetInt("PlayerAge", 12);
    OpenSettings();
    for (const char* button : {"Account", "Legal/Terms", "Cancel", "Legal/Policy"}) Choose(button);
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_TRUE(game.SeesText("Leaving the harbour"));
    Choose("Accept");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/")));

    // The age changes while the screen is open, and the next press opens the terms directly, so
    // the link looks the age up when it is pressed.
    Prefs().SetInt("PlayerAge", 30);
    Choose("Legal/Terms");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/"), HasSubstr("/terms-of-service/")));
}

TEST_F(SettingsPlay, WhyTheAgeIsAskedOpensThePolicyForAnAdultAndAsksAMinorFirst) {
    OpenSettings();
    for (const char* button : {"Links/Age", "WhyWeAsk"}) Choose(button);
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/")));
    EXPECT_FALSE(FindObjectOfType<OutAppMessage>());

    Prefs().SetInt("PlayerAge", 12);
    for (const char* button : {"WhyWeAsk", "Cancel", "WhyWeAsk"}) Choose(button);
    EXPECT_TRUE(game.SeesText("Ask a grown-up before you go"));
    // The one entry is the adult's visit from before; neither the cancelled nor the waiting
    // request has added to it.
    EXPECT_EQ(Opened().size(), 1u);
    Choose("OutAppMessage(Clone)/Panel/Body/Accept");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("/privacy-policy/"), HasSubstr("/privacy-policy/")));
    // Leaving for the policy must not close the age question underneath.
    EXPECT_TRUE(game.Sees("AgeSlider/Slider"));
}

TEST_F(SettingsPlay, AMinorIsAskedBeforeTheMailOnTheSupportScreenItselfEachTime) {
    Prefs().SetInt("PlayerAge", 12);
    OpenSettings();
    for (const char* button : {"Support", "Send", "Cancel"}) Choose(button);
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_FALSE(game.Sees("MailCheck/Sheet"));
    Choose("Send");
    EXPECT_TRUE(game.SeesText("Off to the postbox"));
    // Cancelling hid the confirmation, and asking again brings the same one back instead of
    // stacking a second on the screen.
    EXPECT_EQ(FindObjectsOfType<OutOfAppPopup>().size(), 1u);
    Choose("Accept");
    EXPECT_THAT(Opened(), ElementsAre(testing::StartsWith("mailto:families%40")));
    EXPECT_FALSE(game.Sees("MailCheck/Sheet"));
    EXPECT_TRUE(game.Sees("Body/Send"));
}

// The topic pressed last wins, so the subject says SUGGESTION although Other was pressed before
// it. The battery line ends in a plus here, and in a minus in the earlier test where the player is
// a minor.
TEST_F(SettingsPlay, TheSupportMailCarriesTheTopicAndAReport) {
    OpenSettings();
    for (const char* button : {"Support", "Other", "Suggestion", "Send"}) Choose(button);
    ASSERT_EQ(Opened().size(), 1u);
    // Blanks, plus signs and line breaks must all arrive percent-encoded; a bare plus could be
    // read as a blank by a mail program.
    EXPECT_EQ(Opened()[0].find_first_of(" +\r\n"), std::string::npos);
    EXPECT_EQ(Strings::PercentDecode(Opened()[0]),
              "mailto:support@kelpnook.example?subject=Kelpnook - :" + game.See("Body/Version").text.value() +
                  " - SUGGESTION&body=The next information will help us understand your issue. You can delete any "
                  "information that you don't feel comfortable sharing.\r\n\r\n"
                  "System: Driver - Linux\r\nLanguage: en::en::\r\nBattery Level: 100 +\r\nMemory: 4096\r\n\r\n"
                  "Please make sure to check your Spam folder in case you don’t hear from us soon.");
}

TEST_F(SettingsPlay, TheSupportScreenAsksAMinorToWriteWithAGrownUpInEitherLanguage) {
    for (const bool minor : {false, true}) {
        Prefs().SetInt("PlayerAge", minor ? 9 : 34);
        OpenSettings();
        Choose("Support");
        const std::string_view key = minor ? "Support_QuestionMinor" : "Support_Question";
        EXPECT_EQ(game.See("Body/Question").text, Localized(key)) << minor;
        Localization::Get().SelectLanguage("es");
        Settle();
        // The expected text is looked up again after the switch, so this passes only if the open
        // screen redraws in Spanish, still with the wording for the player's age.
        EXPECT_EQ(game.See("Body/Question").text, Localized(key)) << minor;
        Localization::Get().SelectLanguage("en");
        // Returns to English and a closed settings popup, so the round for the minor starts from
        // the same state as the adult's.
        game.Relaunch();
        UntilInGame();
        Settle();
    }
}

}  // namespace
