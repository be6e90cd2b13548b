#pragma once

#include <string>
#include <string_view>

#include "engine/object/AppState.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

class BackendSdk;
struct SavedGameMetadata;
enum class SavedGameStatus;

/// The game's side of the platform's game account (`Service<GamesService>()`). Its calls are static; the component
/// only starts the service when the scene wakes. Nothing here signs out.
class MoxleyManager : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<MoxleyManager>&) {}

    /// The one saved game of the player.
    static constexpr std::string_view SAVE_FILE_NAME = "glimmerhut-save";

    static inline PerApp<bool> IsInitialized;
    /// Raised after a successful sign-in, with no sender.
    static inline PerApp<Event<const void*>> OnMoxleySignInEvent;

    /// Below 16, the service is left alone; for a minor the backend is off, which is a fault of the scene.
    void OnCreate() override;

    /// Once a launch.
    static void InitMoxley();
    static bool IsAuthenticated();
    /// Signs in again as on an earlier launch. The callback, if any, hears false when someone is signed in already.
    static void AuthenticateMoxleyOnStart(Callback<bool> done = {});
    /// Goes straight to the success when someone is signed in already.
    static void AuthenticateMoxley(bool silent);
    static void OnMoxleySignIn(bool success);

    /// The signed-in player's saved game. Each calls back one of its two callbacks, once.
    static void ReadMoxleySave(Callback<const std::string&> onSuccess, Callback<> onError);
    static void SaveDataToMoxleyCloud(std::string text, Callback<> onSuccess, Callback<> onError);
    static void DeleteGameData(Callback<> onDeleted = {}, Callback<> onFailed = {});
    static void DeleteSavedGame(SavedGameStatus status, const SavedGameMetadata& metadata, Callback<> onDeleted,
                                Callback<> onFailed);

    /// Signs in to the backend with the game account. Calls back once; the credential is never logged.
    static void LinkCorbel(BackendSdk& auth, Callback<bool> done);
};

/// Starts the game account with the scene, and signs in again a player who did so on an earlier launch.
class MoxleySetup : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<MoxleySetup>&) {}

    void OnCreate() override;
};
