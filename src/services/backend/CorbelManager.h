#pragma once

#include "core/hub/Singleton.h"
#include "device/backend/BackendSdk.h"
#include "services/backend/CorbelAnalyticsManager.h"
#include "services/backend/CorbelErrorHandler.h"

class AuthProvidersManager;

/// What an account event tells, beside who sent it.
struct AccountEventArgs {
    std::int32_t value = 0;
    std::string msg;
    /// The key of a text to show.
    std::string msgLabel;
    /// Never logged.
    BackendCredential credential;
};
using AccountEvent = Event<const void*, const AccountEventArgs&>;

/// Starts the backend and is the last stage of every analytics event: `Marrow::Corbel()`. For a player who counts as a
/// minor nothing starts, and nothing is sent or queued.
class CorbelManager : public Singleton<CorbelManager> {
public:
    static constexpr std::size_t kMaxLogSize = 16382;

    static void Describe(Schema<CorbelManager>& s);

    static bool IsEnabled();
    static bool AnalyticsInitialized() { return *analyticsInitialized; }
    static bool DatabaseInitialized() { return *databaseInitialized; }
    static bool MessagingInitialized() { return *messagingInitialized; }
    static bool RemoteConfigInitialized() { return *remoteConfigInitialized; }
    /// The GUID of the saved flag that the tutorial is over.
    static std::string_view FinishedTuto() { return finishedTuto; }

    /// Puts "timeStamp", "Level" and "userID" in front. Until analytics has started, these two wait in their queues.
    static void SendEvents(std::string_view name, const AnalyticsParameters& parameters = {});
    static void SetUserProperty(std::string_view property, std::string_view value);
    /// Reports that the tutorial is complete.
    static void FTUE();

    void InitCorbel();
    /// These two go out at once, without the common parameters.
    void EventLogin() const;
    void SendEvent(std::string_view eventName, const std::string& subName, double value) const;
    /// The game has no groups to report.
    void GroupJoin(std::string_view /*groupName*/) const {}
    void AppStartEvent() const;
    /// The backend hands out no messaging token yet, so this only logs.
    void GetCMToken(bool showToast) const;
    bool UsesMessaging() const { return usesMessaging; }
    const ::CorbelErrorHandler& CorbelErrorHandler() const { return corbelErrorHandler; }
    /// Made when the manager starts; empty before.
    const ::AuthProvidersManager* AuthProvidersManager() const { return authProvidersManager.get(); }

    /// Logs the text, and keeps the last lines in `LogText`.
    void DebugLog(std::string_view text);
    const std::string& LogText() const { return logText; }
    /// Logs how the task ended, and gives whether it completed.
    bool LogTaskCompletion(const BackendTask& task, std::string_view operation);

    void RaiseEventOnLoginSuccess() const { OnLoginSuccess.Raise(); }
    void RaiseEventOnLoginError() const { OnLoginError.Raise(); }
    void RaiseAuthOnSignInCancel(const void* sender, const AccountEventArgs& data) const;
    void RaiseAuthOnSignInFailure(const void* sender, const AccountEventArgs& data) const;
    void RaiseOnOnFailedMSG(const void* sender, const AccountEventArgs& data) const;

    CorbelManager();
    ~CorbelManager() override;

    void OnStart() override;
    void OnDestroyed() override;
    void OnAppFocus(bool focus) override;
    void OnAppQuit() override;

    static inline PerApp<std::string> UserID;
    static inline PerApp<std::string> sysDeviceId;
    static inline PerApp<std::string> tokenCM;
    static inline PerApp<std::vector<std::pair<std::string, AnalyticsParameters>>> FIFOEvents;
    static inline PerApp<std::vector<std::pair<std::string, std::string>>> FIFOProperties;

    Event<> OnLoginSuccess;
    Event<> OnLoginError;
    AccountEvent retrieve;
    AccountEvent AuthOnSignInCancel;
    AccountEvent AuthOnSignInFailure;
    AccountEvent AuthOnCreateCancel;
    AccountEvent AuthOnCreateFailure;
    AccountEvent OnDeleteCancel;
    AccountEvent OnDeleteFailure;
    AccountEvent OnMailSent;
    AccountEvent OnMailSentError;
    AccountEvent OnFailedMSG;

protected:
    virtual void InitializeDatabase();

private:
    static constexpr std::string_view finishedTuto = "91e28a3b-9a88-47c6-8d8c-975327751534";

    static void ReportTutorialProgress(bool complete);
    static void ReportUnfinishedTutorial();

    void StartServices(DependencyStatus status);
    void InitializeRemoteConfig();
    Routine RerequestToken();
    void HandleValueChanged(const DatabaseChange& change);

    static inline PerApp<bool> analyticsInitialized;
    static inline PerApp<bool> databaseInitialized;
    static inline PerApp<bool> messagingInitialized;
    static inline PerApp<bool> remoteConfigInitialized;

    bool usesAnalytics = true;
    bool usesMessaging = false;
    bool usesDatabase = false;
    bool usesRemoteConfig = false;

    ::CorbelErrorHandler corbelErrorHandler;
    std::unique_ptr<::AuthProvidersManager> authProvidersManager;
    CorbelAnalyticsManager corbelAnalyticsManager;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    DateTime startingAppTime;
    RoutineHandle tokenRequest;
    std::string logText;
    /// Empty unless this manager listens to the database.
    std::string devicePath;
};
