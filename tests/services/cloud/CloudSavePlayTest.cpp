/*
 * Plays uploads, downloads, conflicts and deletions through CloudManager, with several data
 * folders acting as phones that share one cloud folder. StartDevice ends the running game,
 * prepares the chosen folder and attaches listeners whose statuses the tests compare with the
 * cloud file read straight from disk. The order of calls matters: an upload is denied until a
 * download of the same run has been answered, and stays denied while a conflict is open. A run
 * compares a cloud copy once, until the game is paused and resumed or started again.
 */
#include "core/privacy/CCPA.h"
#include "device/LocalSavedGames.h"
#include "engine/base/Files.h"
#include "save/SaveManager.h"
#include "services/ServicesPlay.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudDevices.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/CloudRecords.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kCoins = "Currency:Currency_0_coins";

/// The cloud copy alone in a scene of its own, on devices that share the games service's saved games.
class CloudSavePlay : public ServicesPlay {
protected:
    CloudSavePlay() {
        // The scene holds only the sign-in and cloud objects, so the tests need no walk through
        // the game to reach them.
        AddAsset("scenes/CloudOnly.json", R"({ "children": [
            { "name": "Auth", "components": { "MoxleyManager": {}, "MoxleySetup": {}, "MarrowAuthenticationManager": {} } },
            { "name": "Cloud", "extends": "Game/Cloud" } ] })");
        BeforeStart(CloudDevices::SignedInBefore);
    }

    /// Starts the game on a phone of its own, the first in the test's own data folder, signed in to the games account.
    void StartDevice(int device) {
        if (game.IsRunning()) game.Quit();
        // Device 0 uses the folder the fixture started with, and 1 and 2 use their entries in
        // devices. The folders last for the whole test, so starting a device a second time
        // continues with what it saved.
        game.options.dataFolder = device == 0 ? firstData : devices[device].Path();
        CloudDevices::Prepare(game.options.dataFolder, cloud.Path());
        // Cleared after the old run has quit, so a status it reports on its way out does not count
        // for the new device.
        uploads.clear();
        downloads.clear();
        conflicts = 0;
        Launch("CloudOnly");
        // The manager belongs to the scene, so the reference has to be fetched anew after a
        // launch.
        manager = CloudManager::Instance();
        // A minor's run has no cloud objects to sign in for, so the wait is left out there.
        if (!CCPA::isMinor()) game.Until([] { return Service<GamesService>().IsAuthenticated(); }, 5s);
        // Attached after the launch, so the lists hold what the test itself sets off.
        CloudManager::OnUploadStatusChanged->Add([this](CloudUploadStatus status) { uploads.push_back(status); });
        CloudManager::OnDownloadStatusChanged->Add([this](CloudDownloadStatus status) { downloads.push_back(status); });
        CloudManager::OnConflictResolver->Add([this](CloudData*) { ++conflicts; });
    }

    void Download() {
        manager->DownloadDataFromCloud();
        // The open and the read answer through callbacks, and half a second gives both time to
        // arrive. With a stalled service the wait simply ends and no status is recorded.
        game.Wait(0.5s);
    }
    void Upload() {
        manager->UploadLocalSave();
        game.Wait(0.5s);
    }

    static std::filesystem::path CloudFile() { return CloudDevices::SaveFile(); }
    // WriteFileAtomically returns an error when it fails, so a false result means that the text is
    // in place.
    static void WriteCloud(std::string_view text) { ASSERT_FALSE(WriteFileAtomically(CloudFile(), text)); }
    static Json CloudPart(std::string_view key) { return CloudDevices::Part(key); }
    /// An envelope like an upload's, with one part's member replaced.
    static std::string EnvelopeWith(std::string_view member, Json value) {
        // Starts from the copy now in the cloud, so a good one must have been uploaded before. The
        // avatar part goes over unchanged, which leaves the replaced member as the one difference.
        Json data = CloudPart("CloudData");
        data.Set(member, std::move(value));
        return CloudDictionary({{"CloudData", data.Dump()}, {"CloudAvatarData", CloudPart("CloudAvatarData").Dump()}})
            .ToJson();
    }

    /// Uploads a save with these coins from a device of its own, as another phone of the same player would.
    void UploadFromAnotherDevice(int device, int coins) {
        StartDevice(device);
        game.SetVar(kCoins, std::to_string(coins));
        // Without this download the upload would be denied. The other device is still running
        // afterwards, so the caller has to start its own.
        Download();
        Upload();
        ASSERT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadSuccess));
    }

    TemporaryFolder cloud;
    std::array<TemporaryFolder, 3> devices;
    std::filesystem::path firstData = DataPath();
    Ref<CloudManager> manager;
    std::vector<CloudUploadStatus> uploads;
    std::vector<CloudDownloadStatus> downloads;
    int conflicts = 0;
};

TEST_F(CloudSavePlay, AFirstUploadToAnEmptyCloudCarriesTheCoinsJustEarnedAndItsOwnStamps) {
    StartDevice(0);
    Upload();
    EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied)) << "nothing is known of the cloud yet";

    Download();
    EXPECT_THAT(downloads, ElementsAre(CloudDownloadStatus::DownloadNoData));
    game.SetVar(kCoins, "1234");
    Upload();
    ASSERT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied, CloudUploadStatus::UploadSuccess));

    const Json data = CloudPart("CloudData");
    ASSERT_TRUE(data.IsObject());
    EXPECT_EQ(data["cloudID"].AsString(), CloudDevices::PlayerId());
    EXPECT_EQ(game.Var("System:CloudID"), CloudDevices::PlayerId());
    EXPECT_EQ(game.Var("System:Hash"), data["saveGUID"].AsString());
    // The save keeps the date as text and the envelope keeps it as ticks, so the text is parsed to
    // compare the same moment.
    EXPECT_EQ(std::to_string(DateTime::Parse(game.Var("System:SaveDate"))->Ticks()), data["date"].AsString());
    EXPECT_EQ(data["cloudDatas"].Items().at(0)["value"].AsString(), "1234");
    // The copy is the save as it stands, stamps and all, not as the save's timer last wrote it.
    EXPECT_EQ(data["saveManagerData"].AsString(), SaveManager::MakeBackup());

    // A later upload of the same save keeps its saveGUID and takes a new date. The clock has to
    // move on between the two uploads for the dates to differ.
    const std::string series = data["saveGUID"].AsString();
    const std::string firstDate = data["date"].AsString();
    game.Wait(2s);
    Upload();
    EXPECT_EQ(CloudPart("CloudData")["saveGUID"].AsString(), series);
    EXPECT_NE(CloudPart("CloudData")["date"].AsString(), firstDate);
}

TEST_F(CloudSavePlay, TheCopyThisDeviceUploadedIsNoConflict) {
    StartDevice(0);
    Download();
    game.SetVar(kCoins, "300");
    Upload();
    // Pausing and resuming makes the next download compare again. Without it the run could skip
    // the comparison, and a count of zero would prove nothing.
    game.SetPaused(true);
    game.SetPaused(false);
    Download();
    EXPECT_EQ(conflicts, 0);
    EXPECT_TRUE(manager->CanUpload());
}

TEST_F(CloudSavePlay, ASecondDeviceWithOtherProgressChoosesTheCloudCopy) {
    UploadFromAnotherDevice(1, 500);
    const std::string cloudSave = CloudPart("CloudData")["saveManagerData"].AsString();

    StartDevice(2);
    // 80 coins here against 500 in the cloud make the two summaries differ, which is what raises
    // the conflict.
    game.SetVar(kCoins, "80");
    Download();
    EXPECT_EQ(conflicts, 1);
    EXPECT_FALSE(manager->CanUpload());
    Upload();
    Download();
    EXPECT_EQ(conflicts, 1) << "a second download of the same run shows no second conflict";
    EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied)) << "an open conflict overwrites nothing";
    EXPECT_EQ(CloudPart("CloudData")["saveManagerData"].AsString(), cloudSave);

    // Restoring takes the whole save text from the cloud, so the backup matches it exactly and the
    // coins go from 80 to 500, while the cloud's save text stays as it was.
    manager->KeepCloudData();
    EXPECT_EQ(SaveManager::MakeBackup(), cloudSave);
    EXPECT_EQ(game.Var(kCoins), "500");
    EXPECT_EQ(CloudPart("CloudData")["saveManagerData"].AsString(), cloudSave);
    EXPECT_TRUE(manager->CanUpload());

    game.Relaunch();
    manager = CloudManager::Instance();
    // The relaunched game needs its listener again. The count is not reset as in StartDevice, so
    // the 1 expected below is still the conflict from before the relaunch.
    CloudManager::OnConflictResolver->Add([this](CloudData*) { ++conflicts; });
    Download();
    EXPECT_EQ(conflicts, 1) << "the restored save knows its copy";
}

TEST_F(CloudSavePlay, ASecondDeviceWithOtherProgressKeepsItsOwnSave) {
    UploadFromAnotherDevice(1, 500);
    StartDevice(2);
    game.SetVar(kCoins, "80");
    Download();
    ASSERT_EQ(conflicts, 1);

    // Keeping the local save uploads it without a separate call to Upload, which is why one
    // success is expected after the wait.
    manager->KeepLocalData();
    game.Wait(0.5s);
    EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadSuccess));
    EXPECT_EQ(CloudPart("CloudData")["saveManagerData"].AsString(), SaveManager::MakeBackup());
    EXPECT_EQ(game.Var(kCoins), "80");
    EXPECT_EQ(CloudPart("CloudData")["cloudDatas"].Items().at(0)["value"].AsString(), "80");
}

TEST_F(CloudSavePlay, AnotherCopyWithTheSameSummaryIsNoConflictAndAReturnComparesAgain) {
    // With 0 coins the uploaded save shows the same figures as the untouched one on device 2,
    // though their stamps differ.
    UploadFromAnotherDevice(1, 0);
    StartDevice(2);
    Download();
    EXPECT_EQ(conflicts, 0) << "the same figures, though uploaded at another moment";
    EXPECT_TRUE(manager->CanUpload());

    // Device 1 comes back with its old folder and knows the cloud copy as its own, so changing the
    // coins to 700 before the download raises no conflict and the upload goes through.
    UploadFromAnotherDevice(1, 700);
    StartDevice(2);
    Download();
    ASSERT_EQ(conflicts, 1);
    game.SetPaused(true);
    game.SetPaused(false);
    Download();
    EXPECT_EQ(conflicts, 2) << "after the background the copy is compared again";
}

TEST_F(CloudSavePlay, ACopyThatCannotStandInForTheSaveIsAFailedDownloadAndChangesNothing) {
    UploadFromAnotherDevice(1, 500);
    const std::string good = ReadFile(CloudFile()).value();
    // The list is built in full before the first damaged text is written, so the entries made by
    // EnvelopeWith and CloudPart come from the good copy.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"not JSON", "{\"keyValueList\": [ {\"Key\""},
        {"no envelope", R"({"parts": []})"},
        {"a part missing", CloudDictionary({{"CloudData", CloudPart("CloudData").Dump()}}).ToJson()},
        {"a date that is no integer", EnvelopeWith("date", "12:30 yesterday")},
        {"fewer items than the game has", EnvelopeWith("cloudDatas", Json::Array{})},
        {"no save text", EnvelopeWith("saveManagerData", "")},
        {"a damaged save text", EnvelopeWith("saveManagerData", "[{\"IdVariable\":")},
        {"a value of the wrong kind", EnvelopeWith("saveGUID", 12)},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        WriteCloud(text);
        // A fresh start for each text, so that no earlier download of the same run decides the
        // outcome.
        StartDevice(2);
        game.SetVar(kCoins, "80");
        const std::string local = SaveManager::MakeBackup();
        Download();
        EXPECT_THAT(downloads, ElementsAre(CloudDownloadStatus::DownloadFailed));
        EXPECT_EQ(conflicts, 0);
        Upload();
        EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied));
        EXPECT_EQ(SaveManager::MakeBackup(), local);
        // The denied upload leaves even a damaged copy as it is, byte for byte.
        EXPECT_EQ(ReadFile(CloudFile()), text);
    }
    WriteCloud(good);
    StartDevice(2);
    Download();
    // With the good copy back, the same device downloads normally: the earlier failures leave no
    // lasting mark.
    EXPECT_THAT(downloads, ElementsAre(CloudDownloadStatus::DownloadSuccess));
}

TEST_F(CloudSavePlay, AFailedOrUnansweredDownloadAllowsNoUpload) {
    UploadFromAnotherDevice(1, 500);
    // Fail answers with an error, while Stall never answers. In both cases the cloud stays
    // unknown, so the upload is denied and the 500 coins remain.
    for (const Outcome outcome : {Outcome::Fail, Outcome::Stall}) {
        StartDevice(2);
        Tell("SavedGames.Read", outcome);
        Download();
        Upload();
        EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied));
        EXPECT_EQ(CloudPart("CloudData")["cloudDatas"].Items().at(0)["value"].AsString(), "500");
        Tell("SavedGames.Read", Outcome::Succeed);
    }
}

TEST_F(CloudSavePlay, APartShownAgainTravelsOnce) {
    StartDevice(0);
    const Ref<GameObject> cloudObject = Ref<GameObject>(&manager->Owner());
    // Hiding and showing the object lets its parts register a second time. The envelope must still
    // hold two entries, CloudData and CloudAvatarData, and not a repeated one.
    cloudObject->SetActive(false);
    cloudObject->SetActive(true);
    manager = CloudManager::Instance();
    Download();
    Upload();
    ASSERT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadSuccess));
    const std::optional<CloudDictionary> envelope = CloudDictionary::FromJson(ReadFile(CloudFile()).value_or(""));
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->keyValueList.size(), 2u);
}

TEST_F(CloudSavePlay, WithNoBackendEveryOperationStillAnswers) {
    BeforeStart([] { Prefs().DeleteKey("AuthProvider"); });
    StartDevice(0);
    int deleted = 0;
    int refused = 0;
    manager->DeleteSaves([&] { ++deleted; }, [&] { ++refused; });
    Download();
    // Called directly because UploadLocalSave would be denied after the failed download, and the
    // failure of the backend itself is wanted here. No wait follows, so the answer has to come
    // within the call.
    manager->UploadDataToCloud();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(deleted, 0);
    EXPECT_THAT(downloads, ElementsAre(CloudDownloadStatus::DownloadFailed));
    EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadFailed));
}

TEST_F(CloudSavePlay, DeletingRemovesTheCopy) {
    UploadFromAnotherDevice(1, 500);
    int deleted = 0;
    manager->DeleteSaves([&] { ++deleted; }, {});
    game.Wait(0.5s);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(std::filesystem::exists(CloudFile()));
}

TEST_F(CloudSavePlay, ASavedGameStaysInItsPlayersFolderWhateverTheNames) {
    // The started device's settings name the cloud folder in which FileOf places its files.
    StartDevice(0);
    for (const auto& [player, name] : std::vector<std::pair<std::string, std::string>>{
             {"../../x", "save"}, {"reef", "../../../etc/x"}, {"a/b", "c\\d"}, {"..", "."}, {"%2e%2e", "%2F"}}) {
        SCOPED_TRACE(fmt::format("{} {}", player, name));
        const std::filesystem::path file = LocalSavedGames::FileOf(player, name);
        // A file lies exactly two levels down, in a player's folder inside the cloud folder, even
        // for names made of dots, slashes or percent escapes.
        EXPECT_EQ(file.parent_path().parent_path(), cloud.Path());
        for (const auto& part : file.lexically_relative(cloud.Path())) {
            EXPECT_NE(part, "..");
            EXPECT_NE(part, ".");
        }
        EXPECT_NE(LocalSavedGames::FileOf(player, name), LocalSavedGames::FileOf(player + "x", name));
    }
}

TEST_F(CloudSavePlay, NothingRunsForAMinor) {
    // SignedInBefore writes the age 30 only where none is set, so the 12 stands whichever of the
    // two runs first.
    BeforeStart([] { Prefs().SetInt("PlayerAge", 12); });
    StartDevice(0);
    EXPECT_FALSE(game.Sees("Cloud"));
    EXPECT_FALSE(FindObjectOfType<CloudManager>());
}

}  // namespace
