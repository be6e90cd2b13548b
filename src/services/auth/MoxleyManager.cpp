/*
 * Wraps the platform's games service: starting it, signing in, and reading, writing or deleting
 * the player's one saved game. The save calls share one path: OpenSave finds the client and opens
 * the file, and the callback given to it does the work once the file is open. Sign-ins made with
 * AuthenticateMoxley end in OnMoxleySignIn, which raises the event that other classes listen to.
 * The service has to be initialised before the rest is used, and `IsInitialized` keeps that to one
 * time. LinkCorbel then exchanges the player's server code for a backend sign-in.
 */
#include "services/auth/MoxleyManager.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "device/SavedGames.h"
#include "device/backend/BackendSdk.h"
#include "device/games/GamesService.h"
#include "engine/Time.h"
#include "engine/base/Log.h"
#include "services/auth/CloudUtils.h"
#include "services/backend/CorbelManager.h"

namespace {

/// The games service is offered from this age, before the backend's own limit.
constexpr int kGamesServiceAge = 16;

// A 12-hour clock with an AM/PM mark, used in the description of a saved game: 14:05 is written as
// 2:05 PM.
constexpr std::string_view kDescriptionPattern = "MM/dd/yyyy h:mm tt";

/// The signed-in player's saved games, or nothing when nobody is signed in or the service keeps none.
SavedGames* SavedGameClient(std::string& player) {
    // `player` is written only when someone is signed in, so a caller may use it only after
    // checking that the returned client is not null.
    const std::optional<GamesPlayer> signedIn = Service<GamesService>().LocalPlayer();
    if (!signedIn) return nullptr;
    player = signedIn->id;
    return FindService<SavedGames>();
}

/// Opens the one saved game, as the platform's saved-game client would.
bool OpenSave(SavedGameSource source, SavedGameConflictResolution resolution,
              Callback<SavedGameStatus, const SavedGameMetadata&> opened) {
    // The result tells who must answer the caller. On false, `opened` has not been handed on and
    // will not run, so the calling method has to report the failure itself; on true, the outcome
    // arrives through `opened`.
    std::string player;
    SavedGames* client = nullptr;
    try {
        // An exception leaves `client` null, so a failing service ends in the same false as a
        // missing player, and nothing is thrown at the caller.
        client = SavedGameClient(player);
    } catch (const std::exception& error) {
        Log::Error("Exception obtaining save game: {}", error.what());
    }
    if (!client) {
        Log::Error("There is no saved-game client: nobody is signed in to the games service");
        return false;
    }
    client->Open(player, MoxleyManager::SAVE_FILE_NAME, source, resolution, std::move(opened));
    return true;
}

}  // namespace

void MoxleyManager::OnCreate() {
    // A stored age of 15 stops here, and 16 goes on to the backend check.
    if (Prefs().GetInt(CCPA::kPlayerAgeKey) < kGamesServiceAge) return;
    if (!CorbelManager::IsEnabled()) return Log::Error("MoxleyManager: the backend is disabled for this player");
    if (!*IsInitialized) InitMoxley();
}

void MoxleyManager::InitMoxley() {
    // Both MoxleyManager and MoxleySetup come here when they are created. This check lets them do
    // so in either order without configuring the service twice.
    if (*IsInitialized) return;
    GamesService& service = Service<GamesService>();
    // Later calls depend on these options: the save methods need `savedGames`, and LinkCorbel
    // needs the server code that `serverAuthCode` asks for.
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
        // False here means that no new sign-in was started, not that the player is signed out.
        done(false);
        return Log::Error("AuthenticateMoxleyOnStart: a player is signed in already");
    }
    // The result goes to `done` alone. It does not pass through OnMoxleySignIn, so this path
    // neither writes the preference nor raises OnMoxleySignInEvent.
    Service<GamesService>().Authenticate([done](bool success) { done(success); });
}

void MoxleyManager::AuthenticateMoxley(bool silent) {
    // A player who is signed in already takes the success path directly, so listeners waiting for
    // the event are still told.
    if (IsAuthenticated()) return OnMoxleySignIn(true);
    Service<GamesService>().Authenticate(silent, &MoxleyManager::OnMoxleySignIn);
}

void MoxleyManager::OnMoxleySignIn(bool success) {
    if (!success) return Log::Warning("The sign-in to the games service failed");
    // The preference is written only when the service can name the player, while the event below
    // is raised after a success in either case.
    if (const std::optional<GamesPlayer> player = Service<GamesService>().LocalPlayer()) {
        Log::Debug("Welcome, {} ({})", player->displayName, player->id);
        Prefs().SetInt(CloudUtils::kAlreadyLoggedKey, 1);
    }
    OnMoxleySignInEvent->Raise(nullptr);
}

void MoxleyManager::ReadMoxleySave(Callback<const std::string&> onSuccess, Callback<> onError) {
    // Opening and reading finish in callbacks, so both of the caller's callbacks are captured by
    // value at each level. One of them runs at the first failed step or at the end. An empty text
    // counts as a success here; DownloadData is what turns it into "no data".
    const auto opened = [onSuccess, onError](SavedGameStatus status, const SavedGameMetadata& game) {
        if (status != SavedGameStatus::Success) {
            Log::Error("ReadMoxleySave: the saved game did not open: {}", EnumName(status));
            return onError();
        }
        Service<SavedGames>().ReadBinaryData(game, [onSuccess, onError](SavedGameStatus read, const std::string& text) {
            if (read != SavedGameStatus::Success) {
                Log::Warning("ReadMoxleySave: the saved game could not be read: {}", EnumName(read));
                return onError();
            }
            onSuccess(text);
        });
    };
    // If the open never started, the lambda cannot answer, and this call keeps the promise of one
    // callback.
    if (!OpenSave(SavedGameSource::ReadNetworkOnly, SavedGameConflictResolution::UseMostRecentlySaved, opened)) {
        onError();
    }
}

void MoxleyManager::SaveDataToMoxleyCloud(std::string text, Callback<> onSuccess, Callback<> onError) {
    // The text moves into the lambda because the commit happens only after the file has opened,
    // when the parameter may no longer exist.
    const auto opened = [text = std::move(text), onSuccess, onError](SavedGameStatus status,
                                                                     const SavedGameMetadata& game) {
        if (status != SavedGameStatus::Success) {
            Log::Error("SaveDataToMoxleyCloud: the saved game did not open: {}", EnumName(status));
            return onError();
        }
        // A successful status is not enough for a commit: the metadata must also describe an open
        // file, or the save is answered as failed.
        if (!game.isOpen) {
            Log::Error("SaveDataToMoxleyCloud: the saved game is not open for writing");
            return onError();
        }
        const std::string description = "Saved game at " + Time::DeviceNow().ToString(kDescriptionPattern);
        Service<SavedGames>().CommitUpdate(
            game, description, text, [onSuccess, onError](SavedGameStatus committed, const SavedGameMetadata&) {
                if (committed == SavedGameStatus::Success) return onSuccess();
                Log::Warning("SaveDataToMoxleyCloud: the commit failed: {}", EnumName(committed));
                onError();
            });
    };
    if (!OpenSave(SavedGameSource::ReadNetworkOnly, SavedGameConflictResolution::UseMostRecentlySaved, opened)) {
        onError();
    }
}

void MoxleyManager::DeleteGameData(Callback<> onDeleted, Callback<> onFailed) {
    const auto opened = [onDeleted, onFailed](SavedGameStatus status, const SavedGameMetadata& game) {
        DeleteSavedGame(status, game, onDeleted, onFailed);
    };
    // Unlike reading and saving, deleting accepts a cached copy of the file, and settles a
    // conflict by longest playtime instead of latest save.
    if (!OpenSave(SavedGameSource::ReadCacheOrNetwork, SavedGameConflictResolution::UseLongestPlaytime, opened)) {
        onFailed();
    }
}

void MoxleyManager::DeleteSavedGame(SavedGameStatus status, const SavedGameMetadata& metadata, Callback<> onDeleted,
                                    Callback<> onFailed) {
    // `metadata` is used only after this check, since a failed open gives no file to delete.
    if (status != SavedGameStatus::Success) {
        Log::Error("There's an error while trying to delete this saved game");
        return onFailed();
    }
    Service<SavedGames>().Delete(metadata, [onDeleted, onFailed](SavedGameStatus deleted) {
        if (deleted == SavedGameStatus::Success) return onDeleted();
        Log::Error("There's an error while trying to delete this saved game");
        onFailed();
    });
}

void MoxleyManager::LinkCorbel(BackendSdk& auth, Callback<bool> done) {
    const GamesService& service = Service<GamesService>();
    if (!service.IsAuthenticated()) {
        Log::Error("LinkCorbel: nobody is signed in to the games service");
        return done(false);
    }
    // Being signed in does not guarantee a code, so an empty one ends the link before a credential
    // is built from it.
    const std::string code = service.ServerAuthCode();
    if (code.empty()) {
        done(false);
        return Log::Error("LinkCorbel: the games service gave no server authorisation code");
    }
    const BackendCredential credential = auth.MoxleyCredential(code);
    Log::Debug("LinkCorbel: signing in to the backend with a credential of {}", credential.provider);
    auth.SignInWithCredential(credential, [done](const BackendSignIn& result) {
        // The switch only logs. The single `done` after it answers for all three outcomes, and
        // only Completed gives true.
        switch (result.status) {
            case BackendSignIn::Status::Canceled: Log::Error("LinkCorbel: the sign-in was cancelled"); break;
            case BackendSignIn::Status::Faulted: Log::Error("LinkCorbel: the sign-in failed: {}", result.error); break;
            case BackendSignIn::Status::Completed:
                Log::Debug("LinkCorbel: signed in as {} ({})", result.displayName, result.uid);
                break;
        }
        done(result.status == BackendSignIn::Status::Completed);
    });
}

void MoxleySetup::OnCreate() {
    // The service must be started before a sign-in can be asked of it. MoxleyManager may not have
    // done so, for example when the stored age is below its limit.
    MoxleyManager::InitMoxley();
    // Both keys must exist: a player with an earlier sign-in but no stored age is not signed in
    // automatically.
    const bool signedInBefore = Prefs().HasKey(CloudUtils::kAlreadyLoggedKey) && Prefs().HasKey(CCPA::kPlayerAgeKey);
    if (signedInBefore && !CCPA::isMinor()) MoxleyManager::AuthenticateMoxleyOnStart();
}
