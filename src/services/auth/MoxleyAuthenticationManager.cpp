/*
 * Connects the sign-in and saved game of the games service to the cloud layer. SignInWithMoxley
 * subscribes to the app-wide event of MoxleyManager; a success comes back through
 * ConnectMoxleyWithCorbel, which stores the provider and then raises the login events. The data
 * calls go on to MoxleyManager, and upload and download turn its answers into cloud statuses.
 */
#include "services/auth/MoxleyAuthenticationManager.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "device/games/GamesService.h"
#include "engine/base/Log.h"
#include "services/auth/AuthProvidersManager.h"
#include "services/auth/CloudUtils.h"
#include "services/auth/MoxleyManager.h"
#include "services/backend/CorbelManager.h"
#include "services/cloud/CloudManager.h"

void MarrowAuthenticationManager::OnCreate() {
    Singleton::OnCreate();
    // The base step can leave this instance not alive; registering it then would offer the cloud
    // manager a backend inside an object that is going away.
    if (!IsAlive()) return;
    CloudManager::RegisterBackend(AuthProvidersManager::MoxleyProviderId(),
                                  [self = Ref<MarrowAuthenticationManager>(this)]() -> ICloudSave* {
                                      return self ? &self->moxleyAuthenticationManager : nullptr;
                                  });
    CloudManager::RegisterBackend(AuthProvidersManager::PippinProviderId(), {});
}

MoxleyAuthenticationManager::~MoxleyAuthenticationManager() {
    // The event belongs to the app, not to this object, so a handler left on it would be called on
    // a destroyed instance.
    MoxleyManager::OnMoxleySignInEvent->Remove(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
}

void MoxleyAuthenticationManager::SignInWithMoxley(const std::string& /*msg*/, Callback<> onCancelOrError) {
    if (CCPA::isMinor()) {
        Log::Info("Signing in is not offered to a minor");
        return onCancelOrError();
    }
    Event<const void*>& signedIn = *MoxleyManager::OnMoxleySignInEvent;
    // Removing first keeps a single subscription: after two taps on sign-in, one success still
    // runs the handler once.
    signedIn.Remove(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
    signedIn.Add(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
    MoxleyManager::AuthenticateMoxley(false);
}

void MoxleyAuthenticationManager::ConnectMoxleyWithCorbel(const void* /*sender*/) {
    // Stored before the events, so that a listener reading the preference finds the new provider.
    Prefs().SetString(CloudUtils::kAuthProviderKey, AuthProvidersManager::MoxleyProviderId());
    CorbelManager::Instance()->RaiseEventOnLoginSuccess();
    MoxleyAuthenticationEvent->Raise();
}

void MoxleyAuthenticationManager::UploadData(std::string envelope, Callback<CloudUploadStatus> done) {
    MoxleyManager::SaveDataToMoxleyCloud(
        std::move(envelope), [done] { done(CloudUploadStatus::UploadSuccess); },
        [done] { done(CloudUploadStatus::UploadFailed); });
}

void MoxleyAuthenticationManager::DownloadData(Callback<CloudDownloadStatus> done) {
    const std::optional<GamesPlayer> player = Service<GamesService>().LocalPlayer();
    if (!player) {
        Log::Error("DownloadMoxleyData: nobody is signed in to the games service");
        return done(CloudDownloadStatus::DownloadUserNotAuthenticated);
    }
    // The player is captured by value because the read may end after this method has returned. An
    // empty save still sets `currentUser`, with an empty `raw`, before it answers DownloadNoData.
    const auto read = [player = *player, done](const std::string& text) {
        CloudManager::Instance()->currentUser =
            User{.uid = player.id, .name = player.displayName, .email = player.email, .raw = text};
        if (!text.empty()) return done(CloudDownloadStatus::DownloadSuccess);
        Log::Error("DownloadMoxleyData, RAW IS EMPTY ");
        done(CloudDownloadStatus::DownloadNoData);
    };
    MoxleyManager::ReadMoxleySave(read, [done] { done(CloudDownloadStatus::DownloadFailed); });
}

void MoxleyAuthenticationManager::DeleteData(Callback<> onDeleteSuccess, Callback<> onDeleteFailed) {
    MoxleyManager::DeleteGameData(std::move(onDeleteSuccess), std::move(onDeleteFailed));
}
