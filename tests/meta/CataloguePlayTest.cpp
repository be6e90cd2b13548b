/*
 * Opens the guest album from the main menu and checks, tab by tab, the counter and the order of
 * the rows. Guests are made known by writing their saved variables before the album opens. The
 * helpers read the live popup, so they need it to be open.
 */
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "meta/catalogue/PopupClientsManager.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "staff/decoration/DecorationItemManager.h"

namespace {

class AlbumPlay : public RestaurantPlay {
protected:
    void OpenAlbum() {
        // The menu may still be open from an earlier visit, and another tap on the button would
        // shut it.
        if (!KNGameManager::MainHud()->IsMainButtonOpen()) {
            game.Tap("MainButton");
            game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        }
        game.Tap("Menu/Guests");
        game.Wait(0.6);
    }

    void ShowTab(std::string_view tab) {
        game.Tap(fmt::format("Tabs/{}", tab));
        game.Wait(0.3);
    }

    static PopupClientsManager& Album() { return *FindObjectOfType<PopupClientsManager>(); }

    /// The labels of the rows shown, in the order in which they stand; a locked row shows as "-".
    static std::vector<std::string> RowsInOrder() {
        std::vector<Ref<DecorationItemManager>> rows;
        for (const Ref<DecorationItemManager>& row : Album().Rows()) {
            if (row->Owner().ActiveSelf()) rows.push_back(row);
        }
        // The list need not follow the order on screen, so the rows are sorted by their place
        // among their siblings.
        std::ranges::sort(rows, {}, [](const Ref<DecorationItemManager>& row) { return row->Owner().SiblingIndex(); });
        std::vector<std::string> labels;
        for (const Ref<DecorationItemManager>& row : rows) {
            const bool locked = row->Lock()->ActiveSelf();
            // A lock on show and a disabled row must go together; this checks it for each row
            // shown.
            EXPECT_EQ(locked, !row->enabled);
            labels.push_back(locked ? "-" : row->PriceText()->text);
        }
        return labels;
    }
};

TEST_F(AlbumPlay, TheMenuOpensTheAlbumWhereMetGuestsShowTheirNamesFirstAndTheRestAreLocked) {
    OpenEmpty();
    game.SetVar("Customers:Customers_4_puddle", "1");
    game.SetVar("Customers:Customers_6_dash", "2");
    OpenAlbum();
    EXPECT_FALSE(KNGameManager::MainHud()->GetComponent<CanvasGroup>()->interactable);
    EXPECT_EQ(Album().Counter(), "4/4");
    EXPECT_EQ(RowsInOrder(), (std::vector<std::string>{"Mochi", "Tuck", "Fern", "Pebble"}));

    ShowTab("Special");
    // Of the two variables set above, Dash's value of 2 gives a name here, while the 1 adds no
    // name to these tabs.
    EXPECT_EQ(Album().Counter(), "1/3");
    EXPECT_EQ(RowsInOrder(), (std::vector<std::string>{"Dash", "-", "-"}));
    EXPECT_TRUE(game.SeesText("Dash"));
    ShowTab("Celebrity");
    EXPECT_EQ(Album().Counter(), "0/2");
    EXPECT_EQ(RowsInOrder(), (std::vector<std::string>{"-", "-"}));

    game.Tap("Panel/Close");
    game.Wait(0.6);
    EXPECT_TRUE(KNGameManager::MainHud()->GetComponent<CanvasGroup>()->interactable);

    game.SetVar("Customers:Customers_5_dot", "2");
    OpenAlbum();
    EXPECT_EQ(Album().Counter(), "4/4") << "each opening starts on the regulars";
    ShowTab("Special");
    // Dot is number 5 and Dash number 6, so Dot stands first although he was met later; the locked
    // row stays last.
    EXPECT_EQ(RowsInOrder(), (std::vector<std::string>{"Dot", "Dash", "-"}));

    game.PressKey(Key::Escape);
    game.Wait(0.6);
    EXPECT_FALSE(game.Sees("Tabs/Special"));
    EXPECT_TRUE(KNGameManager::MainHud()->GetComponent<CanvasGroup>()->interactable) << "the back key closes it too";
}

}  // namespace
