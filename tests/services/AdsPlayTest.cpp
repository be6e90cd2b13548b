/*
 * Plays ads in a launched game against SDK calls whose outcome the tests set by name with Tell,
 * before or after the launch. Requests go through Marrow::Ads(), the tests close or watch what
 * appears on screen, and the callbacks' results are collected in the fixture. Calls shows what
 * reached the SDK and Events what was reported to analytics. The last test needs no game and
 * checks how a consent text is read.
 */
#include "device/ads/LocalOfferwallSdk.h"
#include "device/ads/MediationSdk.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Screen.h"
#include "services/ServicesPlay.h"
#include "services/ads/AdPrivacy.h"
#include "services/ads/MedlarAds.h"
#include "support/Videos.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::SizeIs;

namespace {

// Collects the outcome of video requests and checks that a finished video has left no trace on the
// game. The callbacks write to the fixture's members, so they can arrive at any later step of the
// test.
class AdsPlay : public ServicesPlay {
protected:
    void AskForVideo(const std::string& placement = "waveAd") {
        const auto note = [this](const PlacementReward& reward, bool completed) {
            results.push_back(completed);
            rewardedPlacement = reward.PlacementName;
        };
        Marrow::Ads()->ShowVideoAd(note, placement);
    }

    // Waits before looking, so that a second, late callback would be caught too. The results are
    // emptied by the exchange, which lets one test call this after each of several videos.
    void ExpectOneResultAndTheGameBack(bool completed) {
        game.Wait(3s);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(completed));
        EXPECT_FALSE(Marrow::Ads()->IsShowingAds());
        EXPECT_FALSE(game.Sees("AdLoader"));
        EXPECT_FALSE(*AudioListener::pause);
        EXPECT_GT(*AudioListener::volume, 0);
        EXPECT_EQ(Service<Screen>().TargetFrameRate(), 60);
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Gets one entry per callback, so its length shows how often a request was answered.
    std::vector<bool> results;
    std::string rewardedPlacement;
};

TEST_F(AdsPlay, WatchedVideoRewardsOnceAndGivesTheGameBack) {
    LaunchIntoGame();
    *AudioListener::volume = 0.5f;
    ASSERT_TRUE(Marrow::Ads()->IsAdAvaible());
    AskForVideo();
    // The countdown shows 3 at this point, and the sound and frame rate are checked while the
    // video is still running.
    game.Wait(2.7);
    EXPECT_TRUE(game.SeesText("Reward in 3"));
    EXPECT_TRUE(*AudioListener::pause);
    EXPECT_EQ(Service<Screen>().TargetFrameRate(), 30);
    // By now nearly 13 seconds have passed and the reward is due, but nothing is reported before
    // the player closes the video.
    game.Wait(10s);
    EXPECT_THAT(results, IsEmpty()) << "the result waits for the close";

    WatchVideo(game);
    ExpectOneResultAndTheGameBack(true);
    // The volume was set to 0.5 before the video, so this tells restoring the old value apart from
    // resetting it to full.
    EXPECT_EQ(*AudioListener::volume, 0.5f);
    EXPECT_EQ(rewardedPlacement, "waveAd");
    EXPECT_EQ(Events("AdPlacement_Video").at(0)["Status"].AsString(), "Completed");
    for (const char* event : {"AdWatched", "AdRevenue", "ad_impression"}) EXPECT_THAT(Events(event), SizeIs(1));
    EXPECT_EQ(Calls("Ads.SetSegment").back(), "adultUsers level 2 age 30");
}

TEST_F(AdsPlay, EveryOtherEndingCallsBackFalseOnce) {
    LaunchIntoGame();
    AskForVideo();
    CloseVideo(game);
    ExpectOneResultAndTheGameBack(false);

    AskForVideo();
    // The key is pressed only once the video can be closed. It must end the video without also
    // reaching the game, which would ask about quitting.
    game.UntilTappable("CloseAd");
    game.PressKey(Key::Escape);
    ExpectOneResultAndTheGameBack(false);
    EXPECT_FALSE(game.SeesText("Closing time?")) << "the back key was the video's";

    Tell("Ads.ShowRewarded", Outcome::Fail);
    AskForVideo();
    ExpectOneResultAndTheGameBack(false);
    // Takes the last event, because the endings before it have each left one of their own.
    EXPECT_EQ(Events("AdPlacement_Video").back()["StatusID"].AsString(), "-1");

    // A failed load is reported as cancelled, where the failed showing above had a status id of
    // -1.
    Tell("Ads.LoadRewarded", Outcome::Fail);
    AskForVideo();
    ExpectOneResultAndTheGameBack(false);
    EXPECT_EQ(Events("AdPlacement_Video").back()["Status"].AsString(), "Cancelled");
    EXPECT_THAT(Events("AdWatched"), IsEmpty());
}

TEST_F(AdsPlay, RefusesVideosUntilTheServiceHasStartedAndWithoutAManager) {
    // The start call goes out during the launch, so its outcome has to be set beforehand. Stalled,
    // it stays unanswered until the later Tell settles it.
    BeforeStart([] { Tell("Ads.Init", Outcome::Stall); });
    LaunchIntoGame();
    AskForVideo();
    ExpectOneResultAndTheGameBack(false);

    Tell("Ads.Init", Outcome::Succeed);
    game.Step(3);
    AskForVideo();
    WatchVideo(game);
    ExpectOneResultAndTheGameBack(true);

    // A tool made on its own has no ads manager to pass the request to. It must still answer
    // false, or its caller would wait forever.
    const auto bareTool = GameObject::Create("Bare")->AddComponent<ToolAdsManager>();
    bareTool->ShowVideoAd([this](const PlacementReward&, bool completed) { results.push_back(completed); }, "waveAd");
    ExpectOneResultAndTheGameBack(false);
}

TEST_F(AdsPlay, RewardJustAfterTheCloseCountsButNotAfterTheResult) {
    LaunchIntoGame();
    // The SDK may report the reward after the close. Half a second later it still turns the result
    // to true; after two seconds false has already been given, and the reward must not cause a
    // second callback.
    for (const auto& [delay, counts] : {std::pair{0.5, true}, {2.0, false}}) {
        AskForVideo();
        game.UntilTappable("CloseAd");
        game.Tap("CloseAd");
        game.Wait(delay);
        Service<MediationSdk>().Rewarded().onRewarded.Raise({"named", "Reward", 1});
        ExpectOneResultAndTheGameBack(counts);
        // The name stays in the fixture between passes, so the second pass also shows that the
        // false result replaced the "named" of the first.
        EXPECT_EQ(rewardedPlacement, counts ? "named" : "");
    }
}

TEST_F(AdsPlay, SecondRequestTakesOverTheRunningVideo) {
    LaunchIntoGame();
    // This callback fails the test if it ever runs: the second request takes its place while the
    // video plays on.
    Marrow::Ads()->ShowVideoAd([](const PlacementReward&, bool) { ADD_FAILURE() << "was replaced"; }, "first");
    game.Wait(6s);
    AskForVideo("second");
    WatchVideo(game);
    ExpectOneResultAndTheGameBack(true);
    // Only one showing reaches the SDK, under the first placement, although the result goes to the
    // second request.
    EXPECT_THAT(Calls("Ads.ShowRewarded"), ElementsAre("first"));
}

TEST_F(AdsPlay, CallbackMayAskForTheNextVideo) {
    LaunchIntoGame();
    // The new request is made while the first is being finished. If the stored callback were
    // cleared after the call and not before it, the new one would be lost.
    Marrow::Ads()->ShowVideoAd([this](const PlacementReward&, bool) { AskForVideo(); }, "first");
    game.UntilTappable("CloseAd");
    game.Tap("CloseAd");
    WatchVideo(game);
    ExpectOneResultAndTheGameBack(true);
}

TEST_F(AdsPlay, FailedStartIsRetriedAfterDoublingWaits) {
    // Stalling first and failing later fixes the moment of the failure, so that the first wait of
    // two seconds can be measured from there.
    BeforeStart([] { Tell("Ads.Init", Outcome::Stall); });
    LaunchIntoGame();
    Tell("Ads.Init", Outcome::Fail);
    for (const double wait : {2, 4, 8}) EXPECT_NEAR(SecondsUntilNext("Ads.Init"), wait, 0.1);
    Tell("Ads.Init", Outcome::Succeed);
    // Three frames are enough because the retry just counted is still unanswered and now succeeds.
    game.Step(3);
    EXPECT_TRUE(Marrow::Ads()->IsAdAvaible());
}

TEST_F(AdsPlay, InterstitialReloadsAfterEachShowingAndRetriesFailures) {
    LaunchIntoGame();
    ASSERT_TRUE(Marrow::Ads()->IsInterstitialAvaible());
    // Set after the launch has loaded one interstitial, so that one can still be shown and only
    // the loads after it fail.
    Tell("Ads.LoadInterstitial", Outcome::Fail);
    Marrow::Ads()->ShowInterstitial([this](bool closed) { results.push_back(closed); }, "onFinishCookingAd");
    CloseVideo(game);
    for (const double wait : {2, 4, 8}) EXPECT_NEAR(SecondsUntilNext("Ads.LoadInterstitial"), wait, 0.2);
    // The true is the close. The reload after it fails, as do the retries after 2 and 4 seconds,
    // giving three times false; the retry after 8 seconds has only just been sent.
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
}

TEST_F(AdsPlay, LoadCallbackThatAsksAgainIsStillClearedAfterwards) {
    LaunchIntoGame();
    Tell("Ads.LoadInterstitial", Outcome::Fail);
    // Declared before it is assigned so that the lambda can pass itself on by reference.
    Callback<bool> askAgain;
    askAgain = [&](bool closed) {
        results.push_back(closed);
        // Unlike a video request made from a callback, this one is dropped: the callback is
        // cleared once it returns, so only one false arrives.
        Marrow::Ads()->LoadInterstitial({}, {}, askAgain);
    };
    Marrow::Ads()->LoadInterstitial({}, {}, askAgain);
    game.Wait(1s);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdsPlay, BannerShowsTakesTapsAndGoes) {
    // The template has to be in place before the launch builds the ads objects from it.
    AddAsset("templates/Game/Ads.json", R"({ "components": {
        "KNAdsManager": { "isBannerAndroidEnabled": true }, "ToolAdsManager": { "_adsManager": "@" } } })");
    LaunchIntoGame();
    Marrow::Ads()->LoadBanner({}, {}, [this] { results.push_back(true); });
    game.UntilTappable("AdBanner/Top");
    game.Tap("AdBanner/Top");
    Marrow::Ads()->DestroyBanner();
    EXPECT_THAT(results, SizeIs(1));
    EXPECT_FALSE(game.Sees("AdBanner/Top"));
    EXPECT_FALSE(Marrow::Ads()->IsAdAvaible());
}

TEST_F(AdsPlay, MinorIsFlaggedAndGetsNoUserId) {
    LaunchIntoGame();
    EXPECT_THAT(Calls("Ads.SetUserId"), ElementsAre(MatchesRegex("[0-9]{4}-[0-9]{4}-[0-9]{12}-[0-9]{8}")));
    EXPECT_THAT(Calls("Ads.SetMetaData"), Contains("Poplarnet_COPPA=0"));
    EXPECT_FALSE(game.Logged("000000000")) << "the app key";

    // The age is applied at the next start, hence the relaunch. The call log starts afresh with
    // it, or the adult's user id would still be listed.
    Prefs().SetInt("PlayerAge", 17);
    game.Relaunch();
    UntilInGame();
    EXPECT_THAT(Calls("Ads.SetUserId"), IsEmpty());
    EXPECT_THAT(Calls("Ads.SetConsent"), ElementsAre("false"));
    EXPECT_THAT(Calls("Ads.SetMetaData"), IsSupersetOf({"is_child_directed=true", "do_not_sell=true"}));
}

TEST_F(AdsPlay, TestSuiteOpensOnlyForTesters) {
    LaunchIntoGame();
    Prefs().SetString("CEMS", R"({"Coins":2})");
    MedlarAds::OpenTestSuite();
    EXPECT_TRUE(game.Logged("The cheat \"Coins\" has been redeemed 2 time(s)"));
    MedlarAds::EnableTestSuite();
    // The suite is opened twice but launched once, since the first request came before it was
    // enabled.
    MedlarAds::OpenTestSuite();
    EXPECT_THAT(Calls("Ads.LaunchTestSuite"), SizeIs(1));
}

TEST_F(AdsPlay, AnEnrolledTesterGetsTheTestSuiteAtTheStart) {
    bool enrolled = true;
    // The hook runs again at the relaunch and would restore the key deleted below, so the flag it
    // reads by reference must be turned off as well.
    BeforeStart([&enrolled] {
        Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})");
        if (enrolled) Prefs().SetInt("dUIToServer", 1);
    });
    LaunchIntoGame();
    EXPECT_THAT(Calls("Ads.SetMetaData"), Contains("is_test_suite=enable"));
    MedlarAds::OpenTestSuite();
    EXPECT_THAT(Calls("Ads.LaunchTestSuite"), SizeIs(1));

    Prefs().DeleteKey("dUIToServer");
    enrolled = false;
    game.Relaunch();
    UntilInGame();
    EXPECT_THAT(Calls("Ads.SetMetaData"), testing::Not(Contains("is_test_suite=enable")));
}

TEST_F(AdsPlay, OfferwallCreditIsReportedOnceAndPaidThroughTheTool) {
    LaunchIntoGame();
    OfferwallSdk& wall = Service<OfferwallSdk>();
    // The listener decides on the payment: the credit is paid only by calling the function it is
    // handed.
    Marrow::Ads()->onOfferwallCreditAvaible.Add([](const auto& paid, int amount) { paid(nullptr, amount); });
    Marrow::Ads()->ShowOfferwall();
    game.Wait(1s);
    game.Tap("Offer/Take");
    // Closing the wall asks for the balance, which finds the offer's bill; asking again finds nothing new.
    game.Tap("Wall/Panel/Close");
    game.Step(2);
    wall.GetCurrencyBalance();
    game.Step(2);
    ASSERT_THAT(Events("Ad_Offerwall"), SizeIs(1));
    EXPECT_EQ(Events("Ad_Offerwall")[0]["RewardAmount"].AsInt(), 1);

    // Tags behave as a set: adding "Adult" twice leaves one.
    for (const char* tag : {"Minor", "Adult", "Adult"}) wall.AddUserTag(tag);
    wall.RemoveUserTag("Minor");
    EXPECT_THAT(wall.UserTags(), ElementsAre("Adult"));
}

TEST(AdConsent, GoesByTheWholeProviderIdOrElseTheStatus) {
    using enum ConsentStatus;
    // The id looked for is 4242. It counts only as a whole number between dots, so 14242 and 42420
    // do not match, and only in the list before "~dv.", not after it. A text starting with 3 gives
    // no answer at all, even with the status Obtained.
    const std::tuple<const char*, ConsentStatus, std::optional<bool>> cases[] = {
        {"2~70.4242.89~dv.", Obtained, true},
        {"1~4242", Obtained, true},
        {"2~14242.42420", Required, false},
        {"2~70~dv.4242", Obtained, false},
        {"3~4242", Obtained, {}},
        {"", Obtained, false},
        {"", NotRequired, true},
        {"4242", Obtained, false},
    };
    for (const auto& [text, status, consent] : cases) EXPECT_EQ(AdPrivacy::AdultConsent(text, status), consent) << text;
}

}  // namespace
