#include "core/keys/KeysFile.h"
#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/NewCustomerBFD.h"
#include "play/RestaurantPlay.h"
#include "promo/share/FlashEffect.h"
#include "promo/share/ScreenTaker.h"
#include "promo/share/ShareManager.h"
#include "promo/share/SocialShareState.h"
#include "services/ServicesPlay.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

namespace fs = std::filesystem;

/// The testers' share bench, with the share sheet's stand-in keeping what is shared.
class SharePlay : public ServicesPlay {
protected:
    void SetUp() override {
        Launch("ShareLab");
        // Waiting here lets every test capture the screen or tap as its first act.
        game.UntilTappable("Full");
    }

    // The first picture of a test is kept under the plain name and later ones get a number, as in
    // "Image (2).png", so the default argument means the first share.
    fs::path Kept(std::string_view name = "Image.png") const { return DataPath() / "Shared" / name; }

    // A missing file and one that cannot be decoded both come back as an empty Bitmap, so a share
    // that failed shows up as a wrong size in the caller's check.
    Bitmap Picture(std::string_view name = "Image.png") const {
        const std::optional<std::string> bytes = ReadFile(Kept(name));
        if (!bytes) return {};
        return Bitmap::Decode(*bytes).value_or(Bitmap());
    }

    /// Taps the button and waits for the share sheet to answer.
    void Share(std::string_view button) {
        // The count is read before the tap, so the check asks for exactly one new call and also
        // works for a second or third share within one test.
        const std::size_t before = Calls("ShareSheet.Share").size();
        game.Tap(button);
        game.Wait(0.5);
        EXPECT_EQ(Calls("ShareSheet.Share").size(), before + 1) << button;
    }

    // The casts drop the fraction, so a centre at 100.5 reads pixel 100. A point taken from the
    // layout fits a picture only when that picture covers the whole screen; an area's picture has
    // its own origin.
    static Pixel PixelAt(const Bitmap& picture, Vec2 point) {
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

TEST_F(SharePlay, TheWholeScreenIsSharedWithoutTheButtonsAndTheInterfaceComesBack) {
    // Both the capture and the button's place have to be taken before the tap, while the buttons
    // are still drawn; they are the reference for what the shot leaves out.
    const Bitmap screen = game.Capture();
    const SeenObject full = game.See("Full");
    Share("Full");

    const Bitmap picture = Picture();
    // The test stops here on a wrong size, because the pixel comparisons below mean nothing on an
    // empty picture.
    ASSERT_EQ(picture.Size(), (PixelSize{1280, 720}));
    // The buttons were hidden for the shot, and the stamp shown.
    EXPECT_NE(PixelAt(picture, full.rect.Center()), PixelAt(screen, full.rect.Center()));
    // A corner pixel away from the buttons must be unchanged, which shows that the shot is of this
    // same screen, and it must be fully opaque.
    EXPECT_EQ(PixelAt(picture, {20, 20}), PixelAt(screen, {20, 20}));
    EXPECT_EQ(PixelAt(picture, {20, 20}).a, 255);
    EXPECT_TRUE(game.Sees("Buttons/Full"));
    EXPECT_FALSE(game.Sees("Stamp"));

    const std::string caption = Calls("ShareSheet.Share").back();
    // Only the ending is compared, since this caption has words of its own before the default
    // text, joined by a space.
    EXPECT_THAT(caption, EndsWith(" " + MarrowFramework::KeysFile::DefaultShareText.Text()));
    EXPECT_TRUE(game.Logged("Shared/Image.png"));
    EXPECT_THAT(Calls("Dialogs.Toast"), ElementsAre(HasSubstr(Kept().string())));
    // The line that the action names is hidden once the sheet reports back.
    EXPECT_FALSE(game.Sees("Tip"));
}

TEST_F(SharePlay, AnAreaIsSharedAtItsOwnSizeAndEachShareIsKept) {
    const SeenObject card = game.See("Card");
    Share("AreaShot");
    const Bitmap picture = Picture();
    EXPECT_EQ(picture.Size(), (PixelSize{560, 260}));
    // Half of 560 by 260 is (280, 130), so the middle of the picture has to match the middle of
    // the card on the screen. This catches an area of the right size cut from the wrong place.
    EXPECT_EQ(PixelAt(picture, {280, 130}), PixelAt(game.Capture(), card.rect.Center()));

    Share("AreaShot");
    EXPECT_EQ(Picture("Image (2).png").Size(), (PixelSize{560, 260}));
    // A cancelled share keeps nothing.
    Tell("ShareSheet", Outcome::Cancel);
    // The sheet is still called when it is going to cancel, so the count in Share holds; only the
    // file is missing.
    Share("AreaShot");
    EXPECT_FALSE(fs::exists(Kept("Image (3).png")));
    EXPECT_TRUE(game.Sees("Tip"));
}

TEST_F(SharePlay, AnAreaOffTheScreenSharesNothingAndRestoresTheInterface) {
    const Ref<GameObject> card = FindObjectNamed("Card");
    // An offset of 2000 is more than the 1280 pixels of the screen's width, so no part of the card
    // is left to cut out.
    card->SetAnchoredPosition({2000, 0});
    game.Step();
    // The tap is made directly, because Share would expect the sheet to be called once more.
    game.Tap("AreaShot");
    game.Wait(0.5);
    EXPECT_THAT(Calls("ShareSheet.Share"), IsEmpty());
    EXPECT_TRUE(game.Sees("Buttons/AreaShot"));
    EXPECT_TRUE(game.Logged("shows nothing on the screen"));
    EXPECT_FALSE(fs::exists(Kept()));
}

TEST_F(SharePlay, TheSecondCameraSharesTheWorldItSeesAndHandsTheScreenBack) {
    // The main camera is remembered so that the end of the test can tell whether the shot gave its
    // role back.
    const Ref<Camera> main = Camera::Main();
    const Bitmap screen = game.Capture();
    Share("CameraShot");
    const Bitmap picture = Picture();
    ASSERT_EQ(picture.Size(), (PixelSize{1280, 720}));
    // Its own background, and the dish in the middle, without the screen's interface.
    EXPECT_NE(PixelAt(picture, {20, 20}), PixelAt(screen, {20, 20}));
    // The middle differing from the corner shows that something was drawn in front of the
    // background; a picture of one flat colour would fail here.
    EXPECT_NE(PixelAt(picture, {640, 360}), PixelAt(picture, {20, 20}));
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_FALSE(FindObjectNamed("SecondCamera")->GetComponent<Camera>()->Enabled());
}

TEST_F(SharePlay, AFlashLastsTwoFrames) {
    const Ref<FlashEffect> flash = FlashEffect::Instance();
    ASSERT_TRUE(flash);
    EXPECT_FALSE(game.Sees("Canvas/Flash"));
    // The flash must show at once, before a frame has passed, and be gone after two steps.
    flash->MakeFlash();
    EXPECT_TRUE(game.Sees("Canvas/Flash"));
    game.Step(2);
    EXPECT_FALSE(game.Sees("Canvas/Flash"));
}

TEST_F(SharePlay, APictureMadeElsewhereIsSharedAndCounted) {
    const Ref<ShareManager> share = FindObjectOfType<ShareManager>();
    // The manager is called directly with a tiny bitmap, so no button or capture takes part, and
    // the 4 by 4 size shows that the given picture is the one kept. The caption here is the
    // default text alone, with nothing before it.
    share->ShareMediaDefaultMessage(Bitmap({4, 4}, Pixel{255, 0, 0, 255}), 7);
    game.Wait(0.5);
    EXPECT_EQ(Calls("ShareSheet.Share").back(), MarrowFramework::KeysFile::DefaultShareText.Text());
    EXPECT_EQ(Picture().Size(), (PixelSize{4, 4}));
    share->ShareMediaCustomMessage("Look!", Bitmap({2, 2}), 9);
    game.Wait(0.5);
    EXPECT_EQ(Calls("ShareSheet.Share").back(), "Look!");
}

class ShareInGamePlay : public ServicesPlay {};

TEST_F(ShareInGamePlay, EachShareOfAPictureIsCountedWithTheScreenThatSharedIt) {
    LaunchIntoGame();
    // The manager is added by hand to a new object here. The number passed with the picture must
    // arrive in the event as text, so 9 becomes "9".
    const Ref<ShareManager> share = GameObject::Create("Share")->AddComponent<ShareManager>();
    share->ShareMediaCustomMessage("Look!", Bitmap({2, 2}), 9);
    game.Wait(0.5);
    const std::vector<Json> events = Events("ShareIntent");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0]["UIToShare"].AsString(), "9");
    EXPECT_EQ(Calls("ShareSheet.Share").back(), "Look!");
}

TEST_F(SharePlay, SharingIsOffUntilThePlayerTurnsItOn) {
    // A key that was never written must read as off: the getter gives false and the preference
    // reads as 0. Turning sharing on stores 1 under the same key.
    EXPECT_FALSE(Prefs().HasKey(SocialShareState::SOCIAL_SHARE_ENABLED_KEY));
    EXPECT_FALSE(SocialShareState::socialShareEnabled());
    EXPECT_EQ(game.Pref("SOCIAL_SHARE_ENABLED").AsInt(), 0);
    SocialShareState::SetSocialShareEnabled(true);
    EXPECT_TRUE(SocialShareState::socialShareEnabled());
    EXPECT_EQ(game.Pref("SOCIAL_SHARE_ENABLED").AsInt(), 1);
}

/// The restaurant, where the menu takes a photo and a celebration shares its card.
class ShareInTheRestaurant : public RestaurantPlay {
protected:
    static std::vector<std::string> Shares() { return Service<StandIns>().Calls("ShareSheet.Share"); }
    Bitmap Kept(std::string_view name) const {
        const std::optional<std::string> bytes = ReadFile(DataPath() / "Shared" / name);
        return bytes ? Bitmap::Decode(*bytes).value_or(Bitmap()) : Bitmap();
    }
    /// Until the share sheet has been opened that often, and has kept what it was given.
    void UntilShared(std::size_t count) {
        // Both conditions are needed: the call is recorded when the sheet opens, while the file
        // can be read only after the log says it was kept. The log is then emptied, so the line
        // from one share cannot satisfy the wait for the next.
        game.Until([&] { return Shares().size() == count && game.Logged("shared picture is kept"); }, 2s);
        game.TakeLog();
    }
};

TEST_F(ShareInTheRestaurant, TheMenusPhotoSharesTheRestaurantWithoutTheInterfaceAndGivesItBack) {
    OpenEmpty();
    const Vec2 coins = game.See("CurrencyBar/Coins").rect.Center();
    const Bitmap screen = game.Capture();
    game.Tap("MainButton");
    game.UntilTappable("Menu/Photo", 2s);
    game.Tap("Menu/Photo");
    // The sound has to be looked for before UntilShared, which empties the log.
    EXPECT_TRUE(game.Logged("sound: SFX_Snap"));
    UntilShared(1);

    const Bitmap photo = Kept("Image.png");
    ASSERT_EQ(photo.Size(), (PixelSize{1280, 720}));
    const auto at = [](const Bitmap& picture, Vec2 point) {
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_NE(at(photo, coins), at(screen, coins)) << "the balance is left out";
    EXPECT_THAT(Shares().back(), EndsWith(" " + MarrowFramework::KeysFile::DefaultShareText.Text()));
    EXPECT_TRUE(game.See("CurrencyBar/Coins").tappable);
    EXPECT_TRUE(game.See("Menu/Photo").tappable) << "the menu is as it was, as after any of its entries";
}

TEST_F(ShareInTheRestaurant, ANewGuestsCardIsSharedOnceAndThenThatPictureIsSentAgain) {
    OpenEmpty();
    EarnFirstStarByTheTable();
    // The first star brings up the rating and then the furniture menu, and both are dismissed in
    // that order before the wave is sent.
    game.UntilTappable("Overlays/Rating/Overlay/Panel", 5s);
    game.Tap("Overlays/Rating/Overlay/Panel");
    game.UntilTappable("Menu_Furniture(Clone)/Panel/Close", 5s);
    game.Tap("Menu_Furniture(Clone)/Panel/Close");
    game.Wait(1);
    ToggleDecorationMode();
    // The star's new guest comes with the next wave, and is celebrated.
    SendWave(1);
    game.UntilTappable("NewCustomer/Overlay/Panel/Share", 10s);
    game.Tap("NewCustomer/Overlay/Panel/Share");
    UntilShared(1);
    EXPECT_EQ(Kept("Image.png").Size(), (PixelSize{620, 560}));
    game.Wait(0.2);
    EXPECT_FALSE(game.Sees("NewCustomer/Overlay/Panel/Share"));
    EXPECT_TRUE(game.Sees("NewCustomer/Overlay/Panel/Ok"));

    // Sending again must reuse the first picture and caption: the text is equal and the second
    // file decodes to the same pixels, although it is kept under its own name.
    game.Tap("NewCustomer/Overlay/Panel/Again");
    UntilShared(2);
    EXPECT_EQ(Shares()[1], Shares()[0]);
    EXPECT_EQ(Kept("Image (2).png"), Kept("Image.png"));

    game.Tap("NewCustomer/Overlay/Panel/Ok");
    NewCustomerBFD& guest = *KNGameManager::BFDs()->NewCustomerBfd();
    // The card has to finish closing before it is set for another guest. The new guest must offer
    // Share and not Again, so the kept picture does not carry over from one guest to the next.
    game.Until([&] { return !guest.IsShowing(); }, 3s);
    guest.SetBfd(Assets().Load<Sprite>("characters/portraits/mochi"), "Customer_Mochi");
    game.UntilTappable("NewCustomer/Overlay/Panel/Share", 3s);
    EXPECT_FALSE(game.Sees("NewCustomer/Overlay/Panel/Again"));
}

TEST(ScreenTaker, AnAreaIsRoundedHalfToEvenAndClippedToTheScreen) {
    const PixelSize screen{1280, 720};
    struct Case {
        Vec2 min, max;
        Rect area;
    };
    // A span of 300.5 becomes 300 and one of 301.5 becomes 302, where rounding halves up would
    // give 301 for the first. The area from (-50, 600) to (150, 800) is cut to x 0 to 150 and y
    // 600 to 720, leaving 150 by 120. Corners in reverse order, an area wholly beyond the right
    // edge and one without width all give the empty Rect.
    const Case cases[] = {
        {{100, 100}, {400.5f, 300.5f}, {{100, 100}, {300, 200}}},
        {{100, 100}, {401.5f, 301.5f}, {{100, 100}, {302, 202}}},
        {{-50, 600}, {150, 800}, {{0, 600}, {150, 120}}},
        {{400, 300}, {100, 100}, {}},
        {{1300, 100}, {1500, 300}, {}},
        {{10, 10}, {10, 300}, {}},
    };
    for (const Case& c : cases) {
        const Rect area = ScreenTaker::PixelArea(c.min, c.max, screen);
        EXPECT_EQ(area, c.area) << c.min.x << "," << c.min.y << " to " << c.max.x << "," << c.max.y;
    }
}

}  // namespace
