#include "services/auth/MoxleyManager.h"

#include "device/Preferences.h"
#include "device/backend/BackendSdk.h"
#include "device/games/GamesService.h"
#include "engine/base/Log.h"
#include "promo/privacy/CCPA.h"
#include "services/auth/CloudUtils.h"
#include "services/backend/CorbelManager.h"

namespace {

/// The games service is offered from this age, before the backend's own limit.
constexpr int kGamesServiceAge = 16;

}  // namespace

void MoxleyManager::OnCreate() {
    if (Prefs().GetInt(CCPA::kPlayerAgeKey) < kGamesServiceAge) return;
    if (!CorbelManager::IsEnabled()) return Log::Error("MoxleyManager: the backend is disabled for this player");
    if (!*IsInitialized) InitMoxley();
}

void MoxleyManager::InitMoxley() {
    if (*IsInitialized) return;
    GamesService& service = Service<GamesService>();
    service.Initialize({.savedGames = true, .serverAuthCode = true, .forceRefreshToken = false, .idToken = true});
    service.SetDebugLogging(true);
    service.Activate();
    *IsInitialized = true;
}

bool MoxleyManager::IsAuthenticated() {
    return Service<GamesService>().IsAuthenticated();
}

void MoxleyManager::AuthenticateMoxleyOnStart(Callback<bool> done) {
    if (IsAuthenticated()) {
        done(false);
        return Log::Error("AuthenticateMoxleyOnStart: a player is signed in already");
    }
    Service<GamesService>().Authenticate([done](bool success) { done(success); });
}

void MoxleyManager::AuthenticateMoxley(bool silent) {
    if (IsAuthenticated()) return OnMoxleySignIn(true);
    Service<GamesService>().Authenticate(silent, &MoxleyManager::OnMoxleySignIn);
}

void MoxleyManager::OnMoxleySignIn(bool success) {
    if (!success) return Log::Info("The sign-in to the games service failed");
    if (const std::optional<GamesPlayer> player = Service<GamesService>().LocalPlayer()) {
        Log::Info("Welcome, {} ({})", player->displayName, player->id);
        Prefs().SetInt(CloudUtils::kAlreadyLoggedKey, 1);
    }
    OnMoxleySignInEvent->Raise(nullptr);
}

void MoxleyManager::LinkCorbel(BackendSdk& auth, Callback<bool> done) {
    const GamesService& service = Service<GamesService>();
    if (!service.IsAuthenticated()) {
        Log::Error("LinkCorbel: nobody is signed in to the games service");
        return done(false);
    }
    const std::string code = service.ServerAuthCode();
    if (code.empty()) {
        done(false);
        return Log::Error("LinkCorbel: the games service gave no server authorisation code");
    }
    const BackendCredential credential = auth.MoxleyCredential(code);
    Log::Info("LinkCorbel: signing in to the backend with a credential of {}", credential.provider);
    auth.SignInWithCredential(credential, [done](const BackendSignIn& result) {
        switch (result.status) {
            case BackendSignIn::Status::Canceled: Log::Error("LinkCorbel: the sign-in was cancelled"); break;
            case BackendSignIn::Status::Faulted: Log::Error("LinkCorbel: the sign-in failed: {}", result.error); break;
            case BackendSignIn::Status::Completed:
                Log::Info("LinkCorbel: signed in as {} ({})", result.displayName, result.uid);
                break;
        }
        done(result.status == BackendSignIn::Status::Completed);
    });
}

void MoxleySetup::OnCreate() {
    MoxleyManager::InitMoxley();
    const bool signedInBefore = Prefs().HasKey(CloudUtils::kAlreadyLoggedKey) && Prefs().HasKey(CCPA::kPlayerAgeKey);
    if (signedInBefore && !CCPA::isMinor()) MoxleyManager::AuthenticateMoxleyOnStart();
}
