#pragma once

#include "core/hub/MarrowToolManager.h"
#include "core/utils/CheatUses.h"
#include "engine/base/DateTime.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

struct WebRequest;
class SnapShot;
enum class SnapShotType;

/// Connects a tester's device to the cheats server: registers and verifies the device, redeems server cheats (edits of
/// saved variables and calls of cheats, see `CheatDefinition::cheat`), counts the codes redeemed here, and shows the
/// tester's cheats button in the menu. See docs/cheats.md.
///
/// The server's address is the setting "cheatsServer"; while it is empty, nothing is sent. `Init` bears a second call:
/// there is one menu button and one set of snapshot tools however often it runs.
///
/// Once the tools are open it also keeps save snapshots: copies of the whole save, taken on a timer or on request,
/// restored, exchanged with the server and imported from a folder (cheats/snapshots/).
class CheatsManager : public MarrowToolManager {
public:
    struct Response {
        static void Describe(Schema<Response>& s);

        int success = 0;
        int code = 0;
        std::string message;
        int insertId = 0;
    };

    struct Device {
        static void Describe(Schema<Device>& s);

        std::string email;
        std::string description;
        std::string OS;
        std::string resH;
        std::string resW;
        float framerate = 0;
    };

    using NotifyCheatSystem = Event<const std::string&>;
    using MyIntEvent = Event<int>;

    struct SnapShotDB;
    /// The records that the server keeps and sends (cheats/snapshots/SnapshotRecords.h).
    struct Snapshot;
    struct SnapshotData;
    struct Macro;
    struct MacroData;

    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;
    /// The device for which the menu shows the cheats button.
    static constexpr std::string_view kMenuKey = "QA_MENU";
    /// 1 once the server has accepted this device.
    static constexpr std::string_view kSubscribedKey = "dUIToServer";

    static inline PerApp<NotifyCheatSystem> OnResultNotifyCheatSystem;

    // Snapshot events. An upload or download that fails for any reason, or is never sent, raises its fail event.
    static inline PerApp<Event<>> OnSnapshotCreated;
    /// With the snapshot's new id on the server.
    static inline PerApp<MyIntEvent> OnUploadSetSuccess;
    static inline PerApp<Event<>> OnUploadSetFail;
    static inline PerApp<Event<>> OnUpdateSetSuccess;
    static inline PerApp<Event<>> OnUpdateSetFail;
    static inline PerApp<Event<>> OnDownloadSetSuccess;
    static inline PerApp<Event<>> OnDownloadSetFail;
    /// While set, the periodic routine takes no snapshots.
    static inline PerApp<bool> disableSnapShotsTimer;

    static void Describe(Schema<CheatsManager>& s);

    /// The setting "cheatsServer", such as "https://cheats.example/api/v2/cheats"; every path is appended to it.
    static const std::string& Domain();
    /// Whether the tester tools are open on this device: the unlock code has been redeemed here.
    static bool SnapshotToolsOpen() { return *snapshotToolsOpen; }

    void Init() override;
    void ShowButtonInMenu();
    void HideButtonMenu();
    void ShowCheatsMenu();

    static void TriggerResultNotification(const std::string& message);

    static void SubscribeTester(const std::string& user, bool disableTokenCheck);
    static void OnSusbcribedSuccess(const WebRequest& request, Callback<> onSuccess, Callback<> onError);
    static void VerifyMe(const std::string& key, Callback<> onSuccess, Callback<> onError);
    static void OnVerifiedSuccess(const WebRequest& request, Callback<> onSuccess, Callback<> onError);

    /// True when the unlock code is counted in "CEMS" and the server has accepted the device. `counts` are read
    /// afresh from "CEMS"; unreadable, they are empty.
    static bool CheckTesterSubscription(CheatUses::Counts& counts);

    /// Asks the server for the cheat of that code, with the parameters as one text, and runs it. The code travels as
    /// one segment of the address, whatever it holds; "." and ".." are refused. `onFailure` runs when no cheat came.
    static void RequestRedeem(const std::string& cheat, const std::string& parameters, Callback<> onFailure = {});
    static void OnSuccessNew(const WebRequest& request, const std::string& cheat, Callback<> onFailure);
    /// Refuses a cheat that still holds a parameter placeholder such as %%0%%.
    static void RedeemJSONCheats(const std::string& json, const std::string& cheat);

    void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);

    /// The first row of `parameter` read as CSV, each field trimmed, and `cleanParameter` those joined by ",".
    /// Nothing for an empty text.
    static std::optional<std::vector<std::string>> CleanParameters(const std::string& parameter,
                                                                   std::string& cleanParameter);

    // Snapshots (cheats/snapshots/). Each needs the tools open: the index is then open for the rest of the run.

    /// The open index, or null while the tools are closed.
    static SnapShotDB* SHDB();
    /// Takes a snapshot every `TimeToSnapshot` seconds while that is above 0; otherwise looks again every 30 s.
    Routine SaveSnapshot(SnapShotType kind);
    /// Nothing while the index is closed.
    static std::optional<SnapShot> MakeSnapshot(SnapShotType kind);
    static void SaveDB();
    /// The records that are not important.
    static int GetSnapshotsCount();
    /// The live list, in index order; empty while the index is closed.
    static std::vector<SnapShot>& GetAllSnapShots();
    /// For tools outside the game: opens the index if need be, without starting the routine.
    static std::vector<SnapShot>& GetAllSnapShotsEditor();

    /// Puts the save back to the snapshot's and starts the game again; the game clock then runs on from the
    /// snapshot's moment. The first restore keeps the state before it as "Present", and restoring that one ends the
    /// restore. A record whose file is missing is dropped; a file that is no save is refused, and nothing changes.
    void RestoreSnapshot(const SnapShot& record);
    void RestoreSnapshot(const std::string& file);
    static void RemoveSnapshot(const SnapShot& record);
    /// Starts the game again from its first scene.
    static void ReloadScene();
    /// Replaces the save with `snap` and starts again, leaving the restore state as it is.
    static void ApplySnap(const std::string& snap);
    /// Keeps a snapshot that came from elsewhere and saves the index.
    static void ReciveSnapshot(const std::string& json, const SnapShot& record);

    /// Sends a snapshot that has no id on the server; `json` defaults to its file.
    static void UploadSnapshot(const SnapShot* record, const std::optional<std::string>& json);
    static void OnUploadSuccess(const WebRequest& request);
    /// `id` is the server's id as a whole number.
    static void DownloadSnapshot(const std::string& id);
    static void OnDownloadSuccess(const WebRequest& request);
    // The "Ok" of a dialog that only informs has nothing to do.
    static void Ok() {}

    static void UploadMacro(const std::string& name, const std::string& description, const std::string& macro,
                            DateTime creationTime, Callback<int> onSuccess);
    static void OnUploadMacroSuccess(const WebRequest& request, const Callback<int>& onSuccess);
    static void DownloadMacro(int idMacro, Callback<const Macro&> onSuccess);
    static void OnDownloadMacroSuccess(const WebRequest& request, const Callback<const Macro&>& onSuccess);

    /// Turns each file dropped into "SnapShotsToAdd" into an important snapshot, and removes the source. A file that
    /// is no save stays where it is.
    void AnalizePublicSnapshotsFolder();

    // Settings and counters, stored in the preferences.

    static int MaxSnapShots();
    static void MaxSnapShots(int value);
    static int TimeToSnapshot();
    static void TimeToSnapshot(int value);
    static int lastBranchId();
    static void lastBranchId(int value);
    static int currentBranchId();
    static void currentBranchId(int value);
    static int lastSnapshotID();
    static void lastSnapshotID(int value);

private:
    /// The snapshot folders exist while the tools are open, and are removed with the index file otherwise. Opening
    /// reads the index and starts the periodic routine, once.
    void OpenSnapshotTools();
    static bool OpenDatabase();
    static void CloseDatabase();
    static void RemoveSnapshotFiles();

    static inline PerApp<CheatUses::Counts> cheats;
    static inline PerApp<bool> snapshotToolsOpen;

    Ref<GameObject> MenuToShow;
    Ref<GameObject> buttonTemplate;
    Ref<GameObject> menu;
    RoutineHandle snapshotRoutine;
};
