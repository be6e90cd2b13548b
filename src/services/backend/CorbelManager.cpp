/*
 * Starts the backend's services for players who are not minors and is the entrance for analytics
 * events. OnStart leads through InitCorbel and the dependency check to StartServices, which starts
 * what the `uses` fields allow. Until `analyticsInitialized` is set, SendEvents and
 * SetUserProperty put their data in shared queues, which CorbelAnalyticsManager sends later. Focus
 * and quit notices report how far an unfinished tutorial has come.
 */
#include "services/backend/CorbelManager.h"

#include "core/privacy/CCPA.h"
#include "core/tutorial/TutorialManager.h"
#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "save/PersistentVariable.h"
#include "services/auth/AuthProvidersManager.h"

namespace {

// Also the format of the stored leaving time, which AppStartEvent reads back with DateTime::Parse;
// a new pattern must remain readable there.
constexpr std::string_view kDatePattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view kLastLeftKey = "ApplicationQuitPause";
constexpr double kTokenDelaySeconds = 5;

const PersistentVariable<int> kLevel{"System:Level"};

AnalyticsParameters CommonParameters() {
    return {{"timeStamp", Time::DeviceNow().ToString(kDatePattern)},
            {"Level", std::to_string(kLevel.Value())},
            {"userID", *CorbelManager::UserID}};
}

}  // namespace

void CorbelManager::Describe(Schema<CorbelManager>& s) {
    s.Field("usesAnalytics", &CorbelManager::usesAnalytics);
    s.Field("usesMessaging", &CorbelManager::usesMessaging);
    s.Field("usesDatabase", &CorbelManager::usesDatabase);
    s.Field("usesRemoteConfig", &CorbelManager::usesRemoteConfig);
}

bool CorbelManager::IsEnabled() {
    return !CCPA::isMinor();
}

CorbelManager::CorbelManager() = default;
CorbelManager::~CorbelManager() = default;

void CorbelManager::OnStart() {
    // These values come before InitCorbel because the services use them: InitializeDatabase builds
    // its path from the device id. The start time is what AppStartEvent measures `loadingTime`
    // from.
    authProvidersManager = std::make_unique<::AuthProvidersManager>();
    *sysDeviceId = Service<DeviceFacts>().uniqueIdentifier;
    startingAppTime = Time::DeviceNow();
    corbelAnalyticsManager.SendStagekitAnalitics("AppStart");
    InitCorbel();
}

void CorbelManager::OnDestroyed() {
    // The path is filled only when InitializeDatabase starts listening, so an empty one means
    // there is nothing to stop.
    if (!devicePath.empty()) Service<BackendSdk>().StopListening(devicePath);
}

void CorbelManager::InitCorbel() {
    if (IsEnabled()) return Service<BackendSdk>().CheckAndFixDependencies({this, &CorbelManager::StartServices});
    // The first launch queues events before the player has been asked their age.
    FIFOEvents->clear();
    FIFOProperties->clear();
}

void CorbelManager::StartServices(DependencyStatus status) {
    dependencyStatus = status;
    // With a dependency missing no service starts, and `analyticsInitialized` is not set here, so
    // events go on waiting in the queue.
    if (dependencyStatus != DependencyStatus::Available) {
        return Log::Error("Could not resolve all Corbel dependencies: {}", EnumName(status));
    }
    if (usesRemoteConfig) InitializeRemoteConfig();
    // The dependency answer arrives through a callback, so the player's status is tested again
    // here. InitializeAnalytics and InitializeDatabase repeat the test themselves.
    if (usesMessaging && IsEnabled()) tokenRequest = StartRoutine(RerequestToken());
    if (usesAnalytics) corbelAnalyticsManager.InitializeAnalytics(*analyticsInitialized);
    if (usesDatabase) InitializeDatabase();
    Log::Info("its ok: {}", NumberText::FromBool(*analyticsInitialized));
}

void CorbelManager::InitializeRemoteConfig() {
    const Json defaults = Json::Object({{"config_test_string", "default local string"},
                                        {"config_test_int", 1},
                                        {"config_test_float", 1.0},
                                        {"config_test_bool", false}});
    // The flag waits for the backend to confirm the defaults, so it is not set merely because they
    // were sent.
    const auto onStored = [this] {
        DebugLog("RemoteConfig configured and ready!");
        *remoteConfigInitialized = true;
    };
    Service<BackendSdk>().SetConfigDefaults(defaults, {this, onStored});
}

Routine CorbelManager::RerequestToken() {
    co_await Seconds{kTokenDelaySeconds};
    GetCMToken(false);
}

void CorbelManager::GetCMToken(bool) const {
    Log::Info("GetCMToken");
}

void CorbelManager::InitializeDatabase() {
    if (!IsEnabled()) return;
    // Each device has its own node: the id "abc" listens at "Users/abc".
    devicePath = "Users/" + *sysDeviceId;
    Service<BackendSdk>().Listen(devicePath, {this, &CorbelManager::HandleValueChanged});
    *databaseInitialized = true;
}

void CorbelManager::HandleValueChanged(const DatabaseChange& change) {
    if (!change.error.empty()) return Log::Error("{}", change.error);
    for (const auto& [key, value] : change.value["Corbel"].Entries()) {
        // A key that was never stored reads as a single blank, so even an empty string from the
        // database counts as new and is saved. When the same empty string comes again, it equals
        // the stored one and is skipped, which avoids setting the user property again.
        if (!value.IsString() || Prefs().GetString(key, " ") == value.AsString()) continue;
        Prefs().SetString(key, value.AsString());
        SetUserProperty(key, value.AsString());
    }
}

void CorbelManager::SendEvents(std::string_view name, const AnalyticsParameters& parameters) {
    if (!IsEnabled()) return;
    // An unreadable saved level costs the event, not the caller's work.
    RunGuarded("sending an analytics event", [&] {
        // The common values are taken before the choice between sending and queueing. A queued
        // event therefore keeps the time, level and user id of the moment it happened, not those
        // of the moment it is sent.
        AnalyticsParameters all = CommonParameters();
        all.insert(all.end(), parameters.begin(), parameters.end());
        if (*analyticsInitialized) {
            Service<BackendSdk>().LogEvent(name, all);
            Log::Debug("Analytic: {} Data: {}", name, ParametersAsJson(all));
        } else {
            FIFOEvents->emplace_back(name, std::move(all));
            Log::Debug("analyticsInitialized = false");
        }
    });
}

void CorbelManager::SetUserProperty(std::string_view property, std::string_view value) {
    if (!IsEnabled()) return;
    if (*analyticsInitialized) {
        Service<BackendSdk>().SetUserProperty(property, value);
    } else {
        FIFOProperties->emplace_back(property, value);
    }
}

void CorbelManager::EventLogin() const {
    // This and SendEvent go straight to the backend: they add no common parameters and do not wait
    // in the queue.
    if (IsEnabled()) Service<BackendSdk>().LogEvent("login", {});
}

void CorbelManager::SendEvent(std::string_view eventName, const std::string& subName, double value) const {
    if (IsEnabled()) Service<BackendSdk>().LogEvent(eventName, {{subName, value}});
}

void CorbelManager::AppStartEvent() const {
    const DateTime now = Time::DeviceNow();
    // A missing or unreadable time falls back to `now`, which gives 0 seconds since the last
    // session. If the player left at 10:00:00 and it is 10:05:00, the event carries 300.
    const DateTime lastLeft = DateTime::Parse(Prefs().GetString(kLastLeftKey)).value_or(now);
    SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()},
                            {"time_since_last_session", (now - lastLeft).TotalSeconds()}});
    Log::Info("appStart");
}

void CorbelManager::OnAppFocus(bool focus) {
    if (focus) {
        SendEvents("OnFocusApp");
    } else {
        ReportUnfinishedTutorial();
    }
}

void CorbelManager::OnAppQuit() {
    ReportUnfinishedTutorial();
}

void CorbelManager::FTUE() {
    // Runs as the change handler that CorbelAnalyticsManager puts on the tutorial variable, hence
    // the fixed true.
    ReportTutorialProgress(true);
}

void CorbelManager::ReportUnfinishedTutorial() {
    // The default of false makes a save without this variable count as an unfinished tutorial.
    if (!SaveManager::GetPersistentVariable(finishedTuto, false)) ReportTutorialProgress(false);
}

void CorbelManager::ReportTutorialProgress(bool complete) {
    const TutorialBlock* lastBlock = TutorialManager::LastFinishedBlock();
    // Before the first block is finished there is no step to report, and the leaving time is not
    // stored either.
    if (!lastBlock) return;
    Prefs().SetString(kLastLeftKey, Time::DeviceNow().ToString(kDatePattern));
    Prefs().SetString("tutorialTracking", "true");
    SendEvents("FTUE", {{"complete", complete ? "true" : "false"}, {"stepTutorial", lastBlock->order}});
}

void CorbelManager::DebugLog(std::string_view text) {
    Log::Info("{}", text);
    // The trimming loop depends on this newline. It drops whole lines from the front, so "a\nb\n"
    // becomes "b\n". Without any newline, `find` would give npos, npos + 1 wraps to 0, nothing
    // would be erased and the loop would never end.
    logText.append(text).push_back('\n');
    while (logText.size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
}

// Gives true only for a completed task, so a caller can log the outcome and test it in one step. A
// faulted task adds one log line for each of its errors.
bool CorbelManager::LogTaskCompletion(const BackendTask& task, std::string_view operation) {
    switch (task.status) {
        case BackendTask::Status::Completed: DebugLog(fmt::format("{} completed", operation)); break;
        case BackendTask::Status::Canceled: DebugLog(fmt::format("{} canceled.", operation)); break;
        case BackendTask::Status::Faulted:
            DebugLog(fmt::format("{} encounted an error.", operation));
            for (const BackendTask::Error& error : task.errors) DebugLog(error.text);
            break;
    }
    return task.status == BackendTask::Status::Completed;
}

// This and the two methods below let other classes raise the manager's events; CorbelErrorHandler
// passes itself as the sender.
void CorbelManager::RaiseAuthOnSignInCancel(const void* sender, const AccountEventArgs& data) const {
    AuthOnSignInCancel.Raise(sender, data);
}

void CorbelManager::RaiseAuthOnSignInFailure(const void* sender, const AccountEventArgs& data) const {
    AuthOnSignInFailure.Raise(sender, data);
}

void CorbelManager::RaiseOnOnFailedMSG(const void* sender, const AccountEventArgs& data) const {
    OnFailedMSG.Raise(sender, data);
}
