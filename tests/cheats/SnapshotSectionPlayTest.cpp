/*
 * Plays the snapshot page of the cheats popup by taps and checks that what it shows agrees with
 * the snapshots CheatsManager holds. SetUp prepares the server address and the preferences but
 * does not launch, so a test can change them before it calls LaunchIntoGame and then OpenSection.
 * The coin variable serves as a marker in the save: it is set to a known number, a snapshot is
 * taken, and that number is looked for after a restore or in a comparison. Rows are addressed by
 * their current place in the list, so sorting or filtering changes which snapshot Row(0) means.
 */
#include "cheats/server/CheatsManager.h"
#include "cheats/snapshots/SnapShotDB.h"
#include "cheats/snapshots/SnapshotCheatsUISection.h"
#include "core/hub/Marrow.h"
#include "device/Clipboard.h"
#include "device/DeviceFacts.h"
#include "engine/base/Files.h"
#include "engine/widgets/Text.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kCoins = "Currency:Currency_0_coins";
constexpr std::string_view kRows = "Snapshots/List/Viewport/Content/";

/// The snapshot page of the cheats popup, played by taps on a device where the tester tools are unlocked.
class SnapshotSectionPlay : public ServicesPlay {
protected:
    void SetUp() override { PointAt(server.Url("/api/v2/cheats")); }

    void PointAt(const std::string& address) {
        UseSettings(Json::Object({{"cheatsServer", address}}));
        // CEMS with the unlock code opens the tester tools, and QA_MENU with this device's own
        // identifier puts in the menu the cheats entry that OpenSection taps. Both have to be
        // there when the game starts.
        BeforeStart([] {
            Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})");
            Prefs().SetString("QA_MENU", Service<DeviceFacts>().uniqueIdentifier);
        });
    }

    /// From the menu's cheats entry to the snapshot page.
    void OpenSection() {
        game.Tap("Hud/SafeArea/MainButton");
        game.UntilTappable("MenuButton(Clone)/Entry");
        game.Tap("MenuButton(Clone)/Entry");
        // The popup opens with an animation.
        game.Wait(1s);
        Pick("Snapshots");
        game.UntilTappable("Snapshots/TopBar/Now");
    }

    /// Chooses the popup's section of that name.
    void Pick(const std::string& section) {
        game.Tap("CheatsPopup(Clone)/Panel/Body/Picker");
        game.Wait(0.5);
        // Options are told apart by their label text. The match is on the Label child, and cutting
        // the six characters of /Label from its path gives the option itself, which takes the tap.
        // A name that is not in the list taps nothing and reports nothing here.
        for (const SeenObject& seen : game.Look()) {
            if (seen.path.find("Picker/List/Options/") != std::string::npos && seen.path.ends_with("/Label") &&
                seen.text == section) {
                game.Tap(seen.path.substr(0, seen.path.size() - 6));
                break;
            }
        }
        game.Wait(0.5);
    }

    /// Taps "Snapshot now" with that many coins saved.
    void SnapshotWith(int coins) {
        game.SetVar(kCoins, std::to_string(coins));
        game.Tap("Snapshots/TopBar/Now");
        game.Wait(1s);
    }

    // Rows share one object name, so the first has no suffix and later ones carry their index:
    // Row(0) ends in SnapshotRow(Clone), Row(2) in SnapshotRow(Clone)[2].
    static std::string Row(int index) {
        return std::string(kRows) + "SnapshotRow(Clone)" + (index > 0 ? "[" + std::to_string(index) + "]" : "");
    }

    /// The titles of the listed rows, in order.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const SeenObject& seen : game.Look()) {
            if (seen.path.find(kRows) != std::string::npos && seen.path.ends_with("/Title")) {
                titles.push_back(seen.text.value_or(""));
            }
        }
        return titles;
    }

    // A tap flips the box, so a second Tick on the same row takes it out of the selection.
    void Tick(int row) { game.Tap(Row(row) + "/Selected"); }

    bool Shows(std::string_view part) const { return game.Sees("Snapshots/" + std::string(part)); }

    std::string Warning() const { return game.See("Snapshots/Warning/Box/Message").text.value_or(""); }

    /// Replaces the text of a field of the page, as a tester types it.
    void Type(std::string_view field, const std::string& text) {
        const std::string path = "Snapshots/" + std::string(field);
        game.Tap(path);
        // Typing adds to what is there, so the old text goes first. Twelve presses clear up to
        // twelve characters; a longer text would keep its start.
        for (int i = 0; i < 12; ++i) game.PressKey(Key::Backspace);
        game.Type(text);
        game.PressKey(Key::Enter);
        game.Step();
    }

    int Coins() const { return std::stoi(game.Var(kCoins)); }

    // Names come from the manager's records, not from the page, so a test can tell a deleted
    // snapshot from one that is filtered out.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SnapShot& record : CheatsManager::GetAllSnapShots()) names.push_back(record.name);
        return names;
    }

    LocalServer server;
};

TEST_F(SnapshotSectionPlay, ASnapshotRestoredByTapsBringsBackTheCoinsAndPresentReturnsThem) {
    LaunchIntoGame();
    OpenSection();
    SnapshotWith(100);
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-0"));
    EXPECT_EQ(game.See("Snapshots/Count").text, "Snapshots: 1");
    EXPECT_FALSE(Shows("TopBar/Present"));
    // The save now differs from the snapshot, so 100 after the restore can come just from the
    // snapshot, and 900 later just from Present.
    game.SetVar(kCoins, "900");
    game.Wait(1s);

    game.Tap(Row(0) + "/Face");
    EXPECT_TRUE(game.Sees(Row(0) + "/Panel/Edit"));
    game.Tap("Snapshots/ElementButtons/Restore");
    UntilInGame();
    game.Wait(2s);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(game.Sees("CheatsPopup(Clone)/Panel"));
    // Restoring brings the game up again, and a second manager or hub left behind would show here.
    // Inactive objects are counted too.
    EXPECT_EQ(FindObjectsOfType<CheatsManager>(Include::Inactive).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marrow>(Include::Inactive).size(), 1u);

    OpenSection();
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-0", "Present"));
    game.Tap("Snapshots/TopBar/Present");
    UntilInGame();
    game.Wait(2s);
    EXPECT_EQ(Coins(), 900);
    EXPECT_TRUE(game.Pref("SnapShotOriginal").IsNull());
    EXPECT_EQ(game.Faults().size(), 0u);
}

TEST_F(SnapshotSectionPlay, TheButtonsFollowTheSelectionAndDeleteRemovesOnlyWhatIsTicked) {
    LaunchIntoGame();
    OpenSection();
    for (int coins : {1, 2, 3}) SnapshotWith(coins);
    EXPECT_TRUE(Shows("UploadButtons/Download"));
    EXPECT_FALSE(Shows("ElementButtons"));

    // Restore and Upload need exactly one ticked snapshot, Compare takes one or two, and Delete is
    // still offered with three.
    Tick(0);
    EXPECT_TRUE(Shows("ElementButtons/Upload"));
    EXPECT_TRUE(Shows("ElementButtons/Restore"));
    EXPECT_TRUE(Shows("ElementButtons/Compare"));
    Tick(1);
    EXPECT_FALSE(Shows("ElementButtons/Upload"));
    EXPECT_FALSE(Shows("ElementButtons/Restore"));
    EXPECT_TRUE(Shows("ElementButtons/Compare"));
    Tick(2);
    EXPECT_FALSE(Shows("ElementButtons/Compare"));
    EXPECT_TRUE(Shows("ElementButtons/Delete"));
    // With one left, restore and upload act on it.
    Tick(0);
    Tick(2);
    ASSERT_EQ(SnapshotCheatsUISection::selectedSnapshots->size(), 1u);
    EXPECT_EQ(SnapshotCheatsUISection::selectedSnapshots->front().snapShot.name, "Snapshot-0-1");
    EXPECT_TRUE(Shows("ElementButtons/Restore"));

    // A filter that hides a ticked row also drops it from the selection, so Delete takes only what is ticked.
    Tick(0);
    game.Tap("Snapshots/TopBar/Settings");
    // Snapshot-0-0 and Snapshot-0-1 are ticked at this point. The filter keeps the second alone,
    // which moves up to Row(0) and must still be ticked there; Delete then removes it and leaves
    // the hidden Snapshot-0-0.
    Type("Options/Filters/Field", "0-1");
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-1"));
    EXPECT_TRUE(game.Sees(Row(0) + "/Selected/On"));
    game.Tap("Snapshots/TopBar/Settings");
    EXPECT_FALSE(Shows("Options"));
    game.Tap("Snapshots/ElementButtons/Delete");
    EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Snapshot-0-2"));
    EXPECT_TRUE(Shows("UploadButtons/Download"));
    EXPECT_EQ(game.See("Snapshots/Count").text, "Snapshots: 2");
}

TEST_F(SnapshotSectionPlay, ASaveDroppedIntoTheImportFolderIsImportedByATapAndListed) {
    LaunchIntoGame();
    OpenSection();
    SnapshotWith(40);
    const std::filesystem::path dropped = SnapShotFiles::ImportFolder() / "friday.txt";
    // WriteFileAtomically returns something that tests true on failure, hence ASSERT_FALSE. The
    // content is an existing snapshot's own JSON, so it can be imported, and the new row takes its
    // title from the file name.
    ASSERT_FALSE(WriteFileAtomically(dropped, *CheatsManager::GetAllSnapShots()[0].GetJSON()));

    game.Tap("Snapshots/UploadButtons/Import");
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-0", "friday.txt"));
    EXPECT_EQ(game.See(Row(1) + "/Type").text, "Imported");
    EXPECT_FALSE(std::filesystem::exists(dropped));
}

TEST_F(SnapshotSectionPlay, KindsImportantAndOrderFilterTheListAndEachPressActsOnce) {
    LaunchIntoGame();
    // A first restore adds the "Event" snapshot "Present".
    game.SetVar(kCoins, "5");
    // The restore is called directly, with no popup open. MakeSnapshot also adds its snapshot to
    // the list, so two rows are expected below: the one made here and Present.
    Marrow::CheatsManager()->RestoreSnapshot(*CheatsManager::MakeSnapshot(SnapShotType::demand));
    game.Step();
    UntilInGame();
    OpenSection();
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-0", "Present"));
    EXPECT_TRUE(Shows("TopBar/Present"));

    // Hiding and showing the page again binds each button once.
    game.Tap("Snapshots/TopBar/Settings");
    game.Tap("Snapshots/Options/Filters/Types");
    // Switching Event off hides Present, which is of that kind. Important works the other way
    // round: switched on, it leaves just the marked snapshots, and none is marked yet.
    game.Tap("Snapshots/Options/Checks/Event");
    EXPECT_THAT(Titles(), ElementsAre("Snapshot-0-0"));
    game.Tap("Snapshots/Options/Checks/Event");
    game.Tap("Snapshots/Options/Checks/Important");
    EXPECT_THAT(Titles(), IsEmpty());
    game.Tap("Snapshots/Options/Checks/Important");
    Pick("Time");
    Pick("Snapshots");

    // Had the second showing bound the buttons again, one tap on Sort would flip the order twice
    // and look like no change, and one tap on Now would make two snapshots, giving 4 records
    // instead of 3.
    game.Tap("Snapshots/TopBar/Sort");
    EXPECT_THAT(Titles(), ElementsAre("Present", "Snapshot-0-0"));
    EXPECT_GT(game.See("Snapshots/TopBar/Sort/Arrow").object->LocalScale().y, 0);
    game.Tap("Snapshots/TopBar/Now");
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 3u);
    // Folding the options folds the kinds with them.
    EXPECT_TRUE(Shows("Options/Checks"));
    game.Tap("Snapshots/TopBar/Settings");
    EXPECT_FALSE(Shows("Options"));
    game.Tap("Snapshots/TopBar/Settings");
    EXPECT_FALSE(Shows("Options/Checks"));

    // The star marks a snapshot important at once, and the restored one stands out.
    game.Tap("Snapshots/TopBar/Settings");
    // In reverse order the three rows are the newest snapshot, Present and Snapshot-0-0. Row(1) is
    // therefore record 1 in either direction, and Row(2) is the restored one.
    game.Tap(Row(1) + "/Important");
    EXPECT_TRUE(CheatsManager::GetAllSnapShots()[1].important);
    // The flag is already in the index file, so marking a snapshot does not wait for the game to
    // quit.
    EXPECT_THAT(ReadFile(SnapShotFiles::Index()).value_or(""), HasSubstr("\"important\":true"));
    EXPECT_EQ(game.See(Row(2) + "/Title").object->GetComponent<Text>()->color,
              (Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(SnapshotSectionPlay, ARowIsRenamedAndTheSettingsTakeWholeNumbersOnly) {
    LaunchIntoGame();
    OpenSection();
    SnapshotWith(1);
    game.Tap(Row(0) + "/Face");
    game.Tap(Row(0) + "/Panel/Edit");
    game.Tap(Row(0) + "/TitleEditor");
    game.Type(" kept");
    game.PressKey(Key::Enter);
    game.Tap(Row(0) + "/Panel/Save");
    EXPECT_EQ(game.See(Row(0) + "/Title").text, "Snapshot-0-0 kept");
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].name, "Snapshot-0-0 kept");
    EXPECT_FALSE(game.Sees(Row(0) + "/Panel/Save"));
    // A second press closes the options and unticks the row.
    game.Tap(Row(0) + "/Face");
    EXPECT_FALSE(game.Sees(Row(0) + "/Panel"));
    EXPECT_FALSE(game.Sees(Row(0) + "/Selected/On"));

    game.Tap("Snapshots/TopBar/Settings");
    EXPECT_EQ(game.See("Snapshots/Options/AutoSnapshots/Field/Viewport/Value").text, "0");
    Type("Options/AutoSnapshots/Field", "45");
    Type("Options/MaxSnapshots/Field", "7");
    // An empty field changes nothing.
    Type("Options/MaxSnapshots/Field", "");
    EXPECT_EQ(CheatsManager::TimeToSnapshot(), 45);
    EXPECT_EQ(CheatsManager::MaxSnapShots(), 7);
    // Automatic snapshots wait while the page is shown.
    game.Wait(50s);
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 1u);
    game.Tap("CheatsPopup(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(*CheatsManager::disableSnapShotsTimer);
    game.Wait(50s);
    EXPECT_GE(CheatsManager::GetAllSnapShots().size(), 2u);
}

TEST_F(SnapshotSectionPlay, SnapshotsAreSentFetchedAndComparedWithTheirWarnings) {
    LaunchIntoGame();
    OpenSection();
    SnapshotWith(10);
    game.SetVar(kCoins, "25");
    game.Wait(4s);

    // One selected compares with the save as it stands, grouped by collection.
    Tick(0);
    game.Tap("Snapshots/ElementButtons/Compare");
    EXPECT_EQ(Warning(), "Copied to clipboard");
    const Json comparison = Json::Parse(Service<Clipboard>().Text());
    // The pointer leads into comparison, which stays alive and unchanged for the checks. It
    // remains null if no group holds the entry, and ASSERT_TRUE then stops the test before it is
    // dereferenced.
    const Json* coins = nullptr;
    for (const Json& group : comparison.Items()) {
        EXPECT_TRUE(group["GroupIncluded"].AsBool());
        for (const Json& entry : group["variables"].Items()) {
            if (entry["name"].AsString() == "Currency_0_coins") coins = &entry;
        }
    }
    ASSERT_TRUE(coins);
    // The ticked snapshot, taken at 10 coins, is val1, and the current save, at 25, is val2.
    EXPECT_EQ((*coins)["val1"].AsString(), "10");
    EXPECT_EQ((*coins)["val2"].AsString(), "25");
    EXPECT_TRUE((*coins)["overValue"].IsNull());
    game.Tap("Snapshots/Warning/Box/Buttons/Yes");

    // Comparing leaves the row ticked, so Upload needs no new Tick. Uploading clears the
    // selection, so the later Tick(0) ticks the row instead of unticking it.
    game.Tap("Snapshots/ElementButtons/Upload");
    game.Until([&] { return Warning().starts_with("The snapshot was uploaded"); }, 10s);
    EXPECT_EQ(Warning(), "The snapshot was uploaded successfully\nSnapshot server ID: 1");
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].idServer, 1);
    game.Tap("Snapshots/Warning/Box/Buttons/Yes");
    EXPECT_EQ(game.See(Row(0) + "/ServerId").text, "1");
    // On the server already: it cannot be sent again.
    Tick(0);
    EXPECT_FALSE(Shows("ElementButtons/Upload"));
    EXPECT_TRUE(Shows("ElementButtons/Restore"));
    Tick(0);

    // The request count shows that a snapshot already held is recognised by its server ID before
    // anything is sent.
    const std::size_t sent = server.Requests().size();
    Type("UploadButtons/Id", "1");
    game.Tap("Snapshots/UploadButtons/Download");
    EXPECT_EQ(Warning(), "The snapshot 1 already exist with the name Snapshot-0-0");
    EXPECT_EQ(server.Requests().size(), sent);
    game.Tap("Snapshots/Warning/Box/Buttons/Yes");

    Type("UploadButtons/Id", "7");
    game.Tap("Snapshots/UploadButtons/Download");
    EXPECT_EQ(Warning(), "Downloading...");
    // While the download runs the box has no Yes button, so it cannot be dismissed before the
    // outcome replaces the text.
    EXPECT_FALSE(game.Sees("Snapshots/Warning/Box/Buttons/Yes"));
    game.Until([&] { return Warning() == "Failed to download snapshot"; }, 10s);
}

TEST_F(SnapshotSectionPlay, WithTheServerDownAnUploadSaysItFailed) {
    // SetUp has already set an address; this call replaces it before the launch with that of a
    // temporary server, which is gone when the statement ends.
    PointAt(LocalServer().Url("/api/v2/cheats"));
    LaunchIntoGame();
    OpenSection();
    SnapshotWith(10);
    Tick(0);
    game.Tap("Snapshots/ElementButtons/Upload");
    EXPECT_EQ(Warning(), "Uploading...");
    game.Until([&] { return Warning() == "Failed to upload snapshot"; }, 40s);
    // A failed upload clears the selection as well, which brings back the buttons for an empty
    // one, Download among them.
    EXPECT_THAT(*SnapshotCheatsUISection::selectedSnapshots, IsEmpty());
    EXPECT_TRUE(Shows("UploadButtons/Download"));
}

}  // namespace
