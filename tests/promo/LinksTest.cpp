#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/StandIns.h"
#include "engine/assets/AssetStore.h"
#include "promo/links/GoToWebsite.h"
#include "promo/links/OutAppMessage.h"
#include "promo/links/OutOfGamePopup.h"
#include "promo/support/ContactHelp.h"
#include "support/PopupStackTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSite = "https://site.example/";

class LeavingTheGame : public PopupStackTest {
protected:
    void SetUp() override {
        AddAsset("templates/Links.json", R"({ "children": [
            { "name": "Asks", "components": { "GoToWebsiteWithCCPA": { "url": "https://site.example/",
                "outAppPopupRoute": "Privacy/OutAppMessage", "outAppMessage": "Leaving_Web" } } },
            { "name": "NoKey", "components": { "GoToWebsiteWithCCPA": { "url": "https://site.example/",
                "outAppPopupRoute": "Privacy/OutAppMessage" } } },
            { "name": "NoTemplate", "components": { "GoToWebsiteWithCCPA": { "url": "https://site.example/",
                "outAppMessage": "Leaving_Web" } } },
            { "name": "Named", "components": { "GoToWebsiteWithCCPA": { "url": "privacyUrl",
                "outAppPopupRoute": "Privacy/OutAppMessage", "outAppMessage": "Leaving_Web" } } },
            { "name": "Others", "components": {
                "GoToWebWithCCPA": { "outAppPopupRoute": "Leaving", "outAppMessage": "Leaving_Web" },
                "ContactHelp": { "outAppPopupRoute": "Lasting", "outAppMessage": "Leaving_Mail" } } } ] })");
        // Sheet starts inactive under a root that stays in the scene, so a test can tell a hidden
        // confirmation from a shown one.
        AddAsset("templates/Lasting.json", R"({ "components": { "OutOfAppPopup": { "panel": "@Sheet" } },
            "children": [ { "name": "Sheet", "active": false } ] })");
        LaunchStack();
        links = Instantiate(Assets().Require<GameObject>("Links"));
        Prefs().SetInt("PlayerAge", 12);
    }

    void Follow(std::string_view link) { links->Find(link)->GetComponent<GoToWebsiteWithCCPA>()->ShowOutAppPopup(); }
    static std::vector<std::string> Opened() { return Service<StandIns>().Calls("Links.Open"); }

    Ref<GameObject> links;
};

TEST_F(LeavingTheGame, NothingHoldsALinkUpForAnAdultOrWithoutAConfirmationToShow) {
    Follow("NoKey");
    Follow("NoTemplate");
    OutOfGamePopup::OpenLink(kSite, "Leaving", "");
    OutOfGamePopup::OpenLink(kSite, "Missing", "Leaving_Web");
    Prefs().SetInt("PlayerAge", 18);
    Follow("Asks");
    OutOfGamePopup::OpenLink(kSite, "Leaving", "Leaving_Web");
    // Four links go out for the twelve-year-old because the message or the template is absent or
    // unknown, and two more at 18, the first age that needs no confirmation, which makes six.
    EXPECT_EQ(Opened(), std::vector<std::string>(6, kSite));
    EXPECT_FALSE(game.Sees("Accept"));
}

TEST_F(LeavingTheGame, TheBackKeyCancelsTheOverlayAndNotThePopupBelow) {
    Stack().PushNavigationItem(Stack().GetPopup<AlertPopup>("First"));
    Follow("Asks");
    Settle();
    // Shown anew, the stack reads the key after the overlay.
    Stack().SetEnabled(false);
    game.Step();
    Stack().SetEnabled(true);
    game.PressKey(Key::Escape);
    EXPECT_FALSE(FindObjectOfType<OutAppMessage>());
    EXPECT_TRUE(Stack().IsAnyPopupOpen());
    EXPECT_THAT(Opened(), IsEmpty());

    game.PressKey(Key::Escape);
    EXPECT_FALSE(Stack().IsAnyPopupOpen());
}

TEST_F(LeavingTheGame, TheOverlayOpensItsAddressBeforeTheCallersAction) {
    std::vector<std::string> openedByThen;
    const Ref<OutAppMessage> overlay = OutAppMessage::Create("Privacy/OutAppMessage");
    // The second message must replace this one whole; if its action survived, the tap on Accept
    // would fail the test.
    overlay->SetMessageSimple("Replaced", [] { ADD_FAILURE(); });
    // Reading the record inside the action fixes the order: the address is already there when the
    // caller's code runs.
    overlay->SetMessage("Off we go", kSite, [&] { openedByThen = Opened(); });
    overlay->Owner().SetActive(true);
    Settle();
    EXPECT_TRUE(game.SeesText("Off we go") && game.SeesText("Leaving the harbour"));
    game.Tap("Accept");
    EXPECT_THAT(openedByThen, ElementsAre(kSite));
    EXPECT_FALSE(overlay);
}

TEST_F(LeavingTheGame, ACachedConfirmationOpensEachLinkOnce) {
    for (const char* address : {"https://a.example/", "https://b.example/"}) {
        links->GetComponentInChildren<GoToWebWithCCPA>()->GoToWeb(address);
        Settle();
        // Were the first address still attached to the reused popup, this second tap would open
        // a.example again and the list would hold three entries.
        game.Tap("Leaving/Panel/Body/Accept");
        Settle();
    }
    EXPECT_THAT(Opened(), ElementsAre("https://a.example/", "https://b.example/"));
}

TEST_F(LeavingTheGame, TheSupportMailReusesAConfirmationThatStaysInTheScene) {
    const Ref<ContactHelp> help = links->GetComponentInChildren<ContactHelp>();
    help->SendEmail();
    FindObjectOfType<OutOfAppPopup>()->Cancel();
    EXPECT_THAT(Opened(), IsEmpty());
    help->SendEmail();
    // Cancelling hides the popup without destroying it, so a second mail must find that one
    // instead of adding another.
    ASSERT_EQ(FindObjectsOfType<OutOfAppPopup>().size(), 1u);
    EXPECT_TRUE(FindObjectNamed("Sheet"));
    FindObjectOfType<OutOfAppPopup>()->Accept();
    EXPECT_THAT(Opened(), ElementsAre(testing::StartsWith("mailto:families%40")));
    EXPECT_FALSE(FindObjectNamed("Sheet"));
}

TEST_F(LeavingTheGame, ALinkThatNamesASettingOpensTheAddressSetThere) {
    Prefs().SetInt("PlayerAge", 30);
    Service<Settings>().Set("privacyUrl", Json("https://studio.example/privacy"));
    Follow("Named");
    links->GetComponentInChildren<GoToWebWithCCPA>()->GoToWeb("privacyUrl");
    GameObject::Create("Plain")->AddComponent<GoToWebsite>()->Go_to_website("privacyUrl");
    // Three different components look the name up in the settings, and at 30 none of them stops to
    // ask.
    EXPECT_EQ(Opened(), std::vector<std::string>(3, "https://studio.example/privacy"));
}

TEST(SupportId, ReordersTheIdentifierAndDropsItsDashes) {
    // Both identifiers hold the same six letters yet come out differently, so the dash still
    // counts for the order before it is dropped.
    EXPECT_EQ(ContactHelp::SupportId("abc-def"), "acdfeb");
    EXPECT_EQ(ContactHelp::SupportId("abcdef"), "acebdf");
}

}  // namespace
