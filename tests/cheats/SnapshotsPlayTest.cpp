/*
 * Drives snapshots through a running game from end to end: making and chaining them, dropping old
 * ones, restoring, importing, uploading and downloading, plus macros through the same server. The
 * fixture prepares settings and preferences, a test launches the game, then calls CheatsManager
 * and reads the outcome from its record list, the preferences, the log and the files on disk. That
 * list is shared and live, so indices and references shift when a record is added or removed;
 * tests copy a record that they need later. A restore restarts the game, so its checks wait until
 * the game is running again.
 */
#include "cheats/server/CheatsManager.h"
#include "cheats/snapshots/SnapShotDB.h"
#include "cheats/snapshots/SnapshotRecords.h"
#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeSource.h"
#include "engine/base/Files.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The tests give this variable a different number before each state they save, so the number read
// back tells which save is loaded.
constexpr std::string_view kCoins = "Currency:Currency_0_coins";

// Reduces records to their file names in list order, so one ElementsAre checks both which records
// remain and how they are sorted.
std::vector<std::string> Files(const std::vector<SnapShot>& records) {
    std::vector<std::string> files;
    files.reserve(records.size());
    for (const SnapShot& record : records) files.push_back(record.file);
    return files;
}

/// The real game on a device where the tester tools are unlocked, against the real local cheats server.
class SnapshotsPlay : public ServicesPlay {
protected:
    // Prepares the start but does not launch. Each test calls LaunchIntoGame itself, which leaves
    // room to add another BeforeStart step or to replace the settings first.
    void SetUp() override {
        UseSettings(Json::Object({{"cheatsServer", server.Url("/api/v2/cheats")}}));
        BeforeStart([] { Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})"); });
    }

    // Hands out the manager's own list, not a copy. Writing to an element, as the upload test does
    // with idServer, changes the manager's record.
    static std::vector<SnapShot>& Records() { return CheatsManager::GetAllSnapShots(); }

    // Sets the coins first so that the save contains them. The returned record is a copy: its
    // links stay as they were at this moment, so a nextFile set later shows up in Records() but
    // not here.
    SnapShot Make(int coins) {
        game.SetVar(kCoins, std::to_string(coins));
        return *CheatsManager::MakeSnapshot(SnapShotType::demand);
    }

    // Variables are text; std::stoi throws if the text does not start with a number, which fails
    // the test.
    int Coins() const { return std::stoi(game.Var(kCoins)); }

    /// Restores and waits for the game to start again.
    void Restore(const SnapShot& record) {
        Marrow::CheatsManager()->RestoreSnapshot(record);
        // The game starts again at the end of the frame.
        game.Step();
        // The step above has to come first: until the frame ends the old session is still running,
        // and this wait could end at once.
        UntilInGame();
    }

    // Reads the file again on each call, so a check sees the index as it is at that point. A
    // missing file is parsed as empty text.
    Json StoredIndex() const { return Json::ParseOrNull(ReadFile(DataPath() / "SHDB.txt").value_or("")); }

    // Belongs to the fixture, so each test gets a new server. The upload and macro tests rely on
    // the first id being 1.
    LocalServer server;
};

TEST_F(SnapshotsPlay, SnapshotsChainWithinABranchAndTheOldestHeadMakesRoom) {
    LaunchIntoGame();
    ASSERT_TRUE(CheatsManager::SHDB());
    CheatsManager::MaxSnapShots(3);
    // Important records neither count nor are removed to make room.
    SnapShot kept(DateTime(2024, 5, 1, 13, 45, 10), "kept", SnapShotType::backup, "", "", "", "kept", "", true, "1",
                  "???", -1);
    // A branch other than the one being played, so the first snapshot below starts its chain with
    // an empty prevFile instead of linking to this record.
    kept.branch = 9;
    CheatsManager::ReciveSnapshot("[]", kept);
    std::vector<SnapShot> made;
    for (int coins : {10, 20, 30}) {
        made.push_back(Make(coins));
        // File names come from the timestamp, as the FileFor check below shows, so the snapshots
        // need different times.
        game.Wait(1s);
    }
    EXPECT_EQ(made[0].prevFile, "");
    EXPECT_EQ(made[1].prevFile, made[0].file);
    // Index 1 is made[0], because "kept" sits at index 0. The list is read here since the copy in
    // made[0] was taken before it had a successor.
    EXPECT_EQ(Records()[1].nextFile, made[1].file);
    EXPECT_EQ(made[0].name, "Snapshot-0-0");
    EXPECT_EQ(made[2].name, "Snapshot-0-2");
    EXPECT_EQ(made[0].file, SnapShot::FileFor(made[0].Timestamp()));
    // Four records are listed, but the important one is left out of the count.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 3);

    const SnapShot fourth = Make(40);
    // The fourth snapshot would exceed the limit of 3, so the oldest unimportant one, made[0],
    // goes with its file, and made[1] becomes a head with no prevFile.
    EXPECT_THAT(Files(Records()), ElementsAre("kept", made[1].file, made[2].file, fourth.file));
    EXPECT_EQ(Records()[1].prevFile, "");
    EXPECT_FALSE(std::filesystem::exists(SnapShotFiles::Of(made[0].file)));
    EXPECT_THAT(*SnapShot(Records()[3]).GetJSON(), HasSubstr("\"40\""));
    // The index on disk is what the list holds, member names and all.
    EXPECT_EQ(StoredIndex()["snapShot"].Items().size(), 4u);
    // The type is stored as a number: 2 is the demand type that Make passes.
    EXPECT_EQ(StoredIndex()["snapShot"].Items()[3]["type"].AsInt(), 2);
    EXPECT_EQ(StoredIndex()["snapShot"].Items()[3]["prevFile"].AsString(), made[2].file);

    // Removing one from the middle links its neighbours; removing the newest leaves the one before it the newest.
    CheatsManager::RemoveSnapshot(Records()[2]);
    // Index 2 held made[2]; after its removal the fourth snapshot has moved up into that place and
    // points back to made[1].
    EXPECT_EQ(Records()[2].prevFile, made[1].file);
    EXPECT_EQ(Records()[1].nextFile, fourth.file);
    // The same index now names the fourth snapshot, which is the newest.
    CheatsManager::RemoveSnapshot(Records()[2]);
    EXPECT_EQ(Records()[1].nextFile, "");
    EXPECT_EQ(StoredIndex()["snapShot"].Items()[1]["nextFile"].AsString(), "");

    // After a new start the list has to come from disk, so this shows that the removals were
    // stored as well.
    game.Quit();
    LaunchIntoGame();
    EXPECT_THAT(Files(Records()), ElementsAre("kept", made[1].file));
}

TEST_F(SnapshotsPlay, ARestoreBringsBackTheCoinsAndTheClockAndPresentReturnsEverything) {
    LaunchIntoGame();
    const SnapShot old = Make(100);
    game.Wait(2s);
    game.SetVar(kCoins, "555");
    game.MoveClock(3h);
    const DateTime later = NTimeManager::CurrentTime();

    Restore(old);
    EXPECT_EQ(Coins(), 100);
    // The restored clock carries on from the snapshot's own time. The three hours added above must
    // not show, so the gap is just what the restart took.
    const TimeSpan sinceSnapshot = NTimeManager::CurrentTime() - old.Timestamp();
    EXPECT_GE(sinceSnapshot.TotalSeconds(), 0);
    EXPECT_LT(sinceSnapshot.TotalSeconds(), 60);
    game.Wait(20s);
    // The restored clock must also run on and not stand still: after 20 s the gap has grown by 20
    // s, give or take one.
    EXPECT_NEAR((NTimeManager::CurrentTime() - old.Timestamp()).TotalSeconds(), sinceSnapshot.TotalSeconds() + 20, 1);

    // The state before the restore is kept as "Present", after the restored one, so the game goes on in a new branch.
    const SnapShot present = Records().back();
    EXPECT_EQ(present.name, "Present");
    EXPECT_EQ(present.type, SnapShotType::trigger);
    // While a restore is in force, one preference names the state to go back to and the other the
    // snapshot being played.
    EXPECT_EQ(game.Pref("SnapShotOriginal").AsString(), present.file);
    EXPECT_EQ(game.Pref("SnapShotRestores").AsString(), old.file);
    EXPECT_EQ(game.Pref("currBranchId").AsInt(), 1);
    const SnapShot branched = Make(120);
    EXPECT_EQ(branched.branch, 1);
    // The link goes to the restored snapshot, although "Present" is the later record in the list.
    EXPECT_EQ(branched.prevFile, old.file);

    // Going back to "Present" ends the restore: the 555 coins and the moved clock return, the four
    // preferences are cleared, the record and its file disappear, and play is on branch 0 again.
    Restore(present);
    EXPECT_EQ(Coins(), 555);
    EXPECT_GT(NTimeManager::CurrentTime(), later);
    // With no restore in force, the game's clock and the time source agree again.
    EXPECT_NEAR((NTimeManager::CurrentTime() - TimeSource::Now()).TotalSeconds(), 0, 0.1);
    for (const std::string key : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"}) {
        EXPECT_TRUE(game.Pref(key).IsNull()) << key;
    }
    EXPECT_THAT(Files(Records()), ElementsAre(old.file, branched.file));
    EXPECT_FALSE(std::filesystem::exists(SnapShotFiles::Of(present.file)));
    EXPECT_EQ(game.Pref("currBranchId").AsInt(), 0);
}

TEST_F(SnapshotsPlay, PresentIsNeverMadeRoomForNorTheSnapshotBeingRestored) {
    LaunchIntoGame();
    // Two snapshots fill this limit, so the "Present" made by the restore arrives when the list is
    // already full.
    CheatsManager::MaxSnapShots(2);
    const SnapShot first = Make(1);
    game.Wait(1s);
    Make(2);
    // At the limit, "Present" would otherwise push out the very snapshot being restored.
    Restore(first);
    EXPECT_EQ(Coins(), 1);
    const SnapShot present = Records().back();
    ASSERT_EQ(present.name, "Present");
    EXPECT_EQ(Records().front().file, first.file);
    // Three more snapshots against a limit of 2 force removals, and "Present" must not be among
    // them.
    for (int coins : {3, 4, 5}) {
        Make(coins);
        game.Wait(1s);
    }
    EXPECT_NE(std::ranges::find(Records(), present.file, &SnapShot::file), Records().end());
    Restore(present);
    // Make(2) had left 2 coins when the first restore began, so that is what "Present" holds.
    EXPECT_EQ(Coins(), 2);
}

TEST_F(SnapshotsPlay, ASnapshotThatIsNoSaveOrHasNoFileIsRefusedAndNothingChanges) {
    LaunchIntoGame();
    const SnapShot broken = Make(7);
    game.Wait(1s);
    const SnapShot missing = Make(8);
    game.SetVar(kCoins, "9");
    // A false result means that the write succeeded.
    ASSERT_FALSE(WriteFileAtomically(SnapShotFiles::Of(broken.file), "this is no save"));
    std::filesystem::remove(SnapShotFiles::Of(missing.file));

    // Covers both ways to ask, by record and by file name. The Restore helper does not fit, since
    // no restart is expected.
    Marrow::CheatsManager()->RestoreSnapshot(broken);
    Marrow::CheatsManager()->RestoreSnapshot(missing.file);
    game.Wait(1s);
    // The 9 coins are the live value; 7 or 8 would mean that one of the two saves had been
    // applied.
    EXPECT_EQ(Coins(), 9);
    EXPECT_TRUE(game.Logged("is no save and was not restored"));
    // The two refusals differ: the record whose file is gone leaves the list, while the one with
    // an unusable file stays.
    EXPECT_THAT(Files(Records()), ElementsAre(broken.file));
    for (const std::string key : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"}) {
        EXPECT_TRUE(game.Pref(key).IsNull()) << key;
    }
    EXPECT_EQ(game.Pref("currBranchId").AsInt(), 0);
    EXPECT_EQ(game.Pref("branchId").AsInt(), 0);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1);
}

TEST_F(SnapshotsPlay, TheTimerSnapshotsAtItsPeriodAndZeroOrLessIsOff) {
    BeforeStart([] { Prefs().SetInt("timeToSnapshot", -5); });
    LaunchIntoGame();
    // Longer than two of the 30 s waits mentioned below, so a timer that ignored the negative
    // period would have left a record.
    game.Wait(70s);
    EXPECT_THAT(Records(), IsEmpty());

    // A new period takes effect after the current wait of 30 s.
    CheatsManager::TimeToSnapshot(60);
    // The wait in progress ends within these 31 s and the first snapshot is taken then, not a full
    // 60 s later.
    game.Wait(31s);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].type, SnapShotType::time);
    game.Wait(60s);
    EXPECT_EQ(Records().size(), 2u);
    *CheatsManager::disableSnapShotsTimer = true;
    game.Wait(60s);
    EXPECT_EQ(Records().size(), 2u);
    *CheatsManager::disableSnapShotsTimer = false;

    // A second start of the tool keeps one routine.
    Marrow::CheatsManager()->Init();
    game.Wait(60s);
    // Two routines would have added two records in this minute; one adds the third.
    EXPECT_EQ(Records().size(), 3u);
}

TEST_F(SnapshotsPlay, DroppedSavesAreImportedUnderNamesOfTheirOwnAndOtherFilesStay) {
    LaunchIntoGame();
    const SnapShot made = Make(3);
    const std::filesystem::path drop = SnapShotFiles::ImportFolder();
    const std::string save = *made.GetJSON();
    ASSERT_FALSE(WriteFileAtomically(drop / "backup.txt", save));
    ASSERT_FALSE(WriteFileAtomically(drop / "notes.txt", "{\"no\": \"save\"}"));
    Marrow::CheatsManager()->AnalizePublicSnapshotsFolder();
    // The first import took the file out of the folder, so the same name can be dropped again. It
    // must become backup_2.txt and leave the earlier import alone.
    ASSERT_FALSE(WriteFileAtomically(drop / "backup.txt", save));
    Marrow::CheatsManager()->AnalizePublicSnapshotsFolder();

    EXPECT_THAT(Files(Records()), ElementsAre(made.file, "backup.txt", "backup_2.txt"));
    const SnapShot& imported = Records()[1];
    EXPECT_EQ(imported.name, "backup.txt");
    EXPECT_EQ(imported.author, "manual backup");
    EXPECT_EQ(imported.type, SnapShotType::backup);
    EXPECT_TRUE(imported.important);
    EXPECT_THAT(imported.description, HasSubstr("backup "));
    EXPECT_EQ(ReadFile(SnapShotFiles::Folder() / "backup.txt.txt"), save);
    EXPECT_EQ(ReadFile(SnapShotFiles::Folder() / "backup.txt"), save);
    // An imported file leaves the drop folder, or the next scan would import it again. A file that
    // is no save stays where it was put.
    EXPECT_FALSE(std::filesystem::exists(drop / "backup.txt"));
    EXPECT_TRUE(std::filesystem::exists(drop / "notes.txt"));
    EXPECT_TRUE(game.Logged("notes.txt is no save"));
    // Three records are listed, but the two imports are important and do not count.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1);
}

TEST_F(SnapshotsPlay, AnUnreadableIndexIsKeptAsideAndTheToolsGoOn) {
    // This text is valid JSON, but "snapShot" is a number where a list belongs, so the shape is
    // what makes the index unreadable.
    BeforeStart([this] { std::ignore = WriteFileAtomically(DataPath() / "SHDB.txt", "{\"snapShot\": 5}"); });
    LaunchIntoGame();
    EXPECT_TRUE(game.Logged("The snapshot index cannot be read"));
    EXPECT_EQ(ReadFile(DataPath() / "SHDB_Unreadable.txt"), "{\"snapShot\": 5}");
    EXPECT_THAT(Records(), IsEmpty());
    // Setting the old index aside must leave the tools able to write a new one, which then holds
    // this single record.
    Make(1);
    EXPECT_EQ(StoredIndex()["snapShot"].Items().size(), 1u);
}

/// Counts the raises of the manager's result events.
struct Results {
    // The handlers capture this, so the object must not be copied or moved while they are
    // registered. Create it before the first transfer, or a raise is missed.
    Results() {
        CheatsManager::OnUploadSetSuccess->Add([this](int id) { uploaded.push_back(id); });
        CheatsManager::OnUploadSetFail->Add([this] { ++uploadFailed; });
        CheatsManager::OnDownloadSetSuccess->Add([this] { ++downloaded; });
        CheatsManager::OnDownloadSetFail->Add([this] { ++downloadFailed; });
        CheatsManager::OnUpdateSetSuccess->Add([this] { ++updated; });
    }
    // Adds up successes and failures, so a test that waits for a total also wakes on the wrong
    // outcome, and the checks that follow show which one it was.
    int Total() const {
        return static_cast<int>(uploaded.size()) + uploadFailed + downloaded + downloadFailed + updated;
    }

    std::vector<int> uploaded;
    int uploadFailed = 0;
    int downloaded = 0;
    int downloadFailed = 0;
    int updated = 0;
};

TEST_F(SnapshotsPlay, SnapshotsTravelThroughTheServerAndEveryFailureIsTold) {
    LaunchIntoGame();
    Results results;
    // Waits for a running total, not for new events. The caller's location is passed on so that a
    // timeout can point to the waiting line in the test instead of this lambda.
    const auto until = [&](int total, std::source_location caller = std::source_location::current()) {
        game.Until([&] { return results.Total() >= total; }, 10s, caller);
    };
    const SnapShot made = Make(42);
    CheatsManager::UploadSnapshot(&Records()[0], std::nullopt);
    until(1);
    ASSERT_THAT(results.uploaded, ElementsAre(1));
    EXPECT_EQ(server.Requests().back().Parameter("name"), made.name);
    EXPECT_EQ(server.Requests().back().Parameter("creationTime"), made.Timestamp().ToString());

    // One already on the server is not sent again; nor is anything without a record.
    Records()[0].idServer = 1;
    CheatsManager::UploadSnapshot(&Records()[0], std::nullopt);
    CheatsManager::UploadSnapshot(nullptr, std::nullopt);
    // Checked without waiting, so both refusals must be raised within the calls. The total is now
    // 3: one upload and two failures.
    EXPECT_EQ(results.uploadFailed, 2);

    // "0042"-style ids name the number; the copy is important and keeps its server id.
    CheatsManager::DownloadSnapshot("0001");
    until(4);
    EXPECT_EQ(results.downloaded, 1);
    EXPECT_EQ(server.Requests().back().path, "/api/v2/cheats/game/snapshots/1");
    const SnapShot& copy = Records().back();
    EXPECT_EQ(copy.type, SnapShotType::online);
    EXPECT_EQ(copy.idServer, 1);
    EXPECT_TRUE(copy.important);
    EXPECT_EQ(copy.GetJSON(), made.GetJSON());
    EXPECT_THAT(Calls("Dialogs.Show"), testing::Contains(HasSubstr("Snapshot 1 downloaded successfully")));
    // Applying it restarts the game with its save, and leaves no restore to go back from.
    game.SetVar(kCoins, "7");
    // In this dialog it is the Decline button that applies the downloaded copy, as the 42 coins
    // below show.
    game.UntilTappable("NativeDialog/Panel/Buttons/Decline");
    game.Tap("NativeDialog/Panel/Buttons/Decline");
    game.Step();
    UntilInGame();
    EXPECT_EQ(Coins(), 42);
    EXPECT_TRUE(game.Pref("SnapShotOriginal").IsNull());
    EXPECT_TRUE(game.Pref("SnapShotDateTime").IsNull());

    // Unknown ids and ids that are no number fail, and so does a download of a text that is no save.
    CheatsManager::DownloadSnapshot("7");
    CheatsManager::DownloadSnapshot("x");
    until(6);
    // The server takes a second upload of the same moment from this device as an update.
    Records()[0].idServer = -1;
    // With idServer back at -1 the record counts as not uploaded, so it is sent again.
    CheatsManager::UploadSnapshot(&Records()[0], std::nullopt);
    until(7);
    EXPECT_EQ(results.updated, 1);
    game.Wait(1s);
    Make(43);
    // The given text is sent in place of the record's own save. The server accepts it as id 2,
    // which provides a bad text to download.
    CheatsManager::UploadSnapshot(&Records().back(), std::string("{not a save"));
    until(8);
    EXPECT_THAT(results.uploaded, ElementsAre(1, 2));
    CheatsManager::DownloadSnapshot("2");
    until(9);
    // The three are the unknown id 7, the "x" that is no number, and id 2 with its bad text.
    EXPECT_EQ(results.downloadFailed, 3);
    // The first snapshot, the downloaded copy and the one with 43 coins; the refused download
    // added nothing.
    EXPECT_EQ(Records().size(), 3u);
    EXPECT_TRUE(game.Logged("is no save and was not kept"));
}

TEST_F(SnapshotsPlay, WithTheServerDownUploadsAndDownloadsFail) {
    // This server is a temporary that is gone at the end of the statement, so its address is left
    // with nothing to answer.
    UseSettings(Json::Object({{"cheatsServer", LocalServer().Url("/api/v2/cheats")}}));
    LaunchIntoGame();
    Results results;
    Make(1);
    CheatsManager::UploadSnapshot(&Records()[0], std::nullopt);
    CheatsManager::DownloadSnapshot("1");
    game.Until([&] { return results.Total() >= 2; }, 40s);
    EXPECT_EQ(results.uploadFailed, 1);
    EXPECT_EQ(results.downloadFailed, 1);
}

TEST_F(SnapshotsPlay, MacrosRoundTripThroughTheServer) {
    LaunchIntoGame();
    // Zero stands for "no answer yet", which works because the server's ids start at 1.
    int id = 0;
    CheatsManager::UploadMacro("taps", "three taps", "Resolution 1280 720\nTap 10 10\n", DateTime(2024, 1, 2),
                               [&id](int newId) { id = newId; });
    game.Until([&] { return id != 0; }, 10s);
    std::optional<CheatsManager::Macro> macro;
    CheatsManager::DownloadMacro(id, [&macro](const CheatsManager::Macro& got) { macro = got; });
    game.Until([&] { return macro.has_value(); }, 10s);
    EXPECT_EQ(macro->macro, "Resolution 1280 720\nTap 10 10\n");
    EXPECT_EQ(macro->creationTime, "2024-01-02 00:00:00.0000000");
    // ToString joins its fields without a separator, so the name follows the id directly.
    EXPECT_EQ(macro->ToString().substr(0, 18), "IDMacro: 1Name: ta");
    // If this callback ran it would empty the optional, so the value still being there at the end
    // shows that an unknown id does not reach it.
    CheatsManager::DownloadMacro(99, [&macro](const CheatsManager::Macro&) { macro.reset(); });
    game.Until([&] { return game.Logged("Error downloading macro"); }, 10s);
    EXPECT_TRUE(macro.has_value());
}

}  // namespace
