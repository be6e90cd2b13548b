#pragma once

#include "cheats/server/CheatUses.h"
#include "core/hub/MarrowToolManager.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

struct WebRequest;

/// Connects a tester's device to the cheats server: registers and verifies the device, redeems server cheats (edits of
/// saved variables and calls of cheats, see `CheatDefinition::cheat`), counts the codes redeemed here, and shows the
/// tester's cheats button in the menu. See docs/cheats.md.
///
/// The server's address is the setting "cheatsServer"; while it is empty, nothing is sent. `Init` bears a second call:
/// there is one menu button and one set of snapshot tools however often it runs.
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

    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;
    /// The device for which the menu shows the cheats button.
    static constexpr std::string_view kMenuKey = "QA_MENU";
    /// 1 once the server has accepted this device.
    static constexpr std::string_view kSubscribedKey = "dUIToServer";

    static inline PerApp<NotifyCheatSystem> OnResultNotifyCheatSystem;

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
    static void OnRedeemReply(const WebRequest& request, const std::string& cheat, Callback<> onFailure);
    /// Refuses a cheat that still holds a parameter placeholder such as %%0%%.
    static void RedeemJSONCheats(const std::string& json, const std::string& cheat);

    void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);

    /// The first row of `parameter` read as CSV, each field trimmed, and `cleanParameter` those joined by ",".
    /// Nothing for an empty text.
    static std::optional<std::vector<std::string>> CleanParameters(const std::string& parameter,
                                                                   std::string& cleanParameter);

private:
    /// The snapshot folders exist while the tools are open, and are removed with the index file otherwise.
    static void OpenSnapshotTools();
    static void RemoveSnapshotFiles();

    static inline PerApp<CheatUses::Counts> cheats;
    static inline PerApp<bool> snapshotToolsOpen;

    Ref<GameObject> MenuToShow;
    Ref<GameObject> buttonTemplate;
    Ref<GameObject> menu;
};
