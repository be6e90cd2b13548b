#pragma once

#include <string>

#include "core/hub/Singleton.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "services/cloud/CloudSave.h"

/// Signs the player in with the platform's game account, and tells the backend's listeners when that succeeds. As a
/// cloud backend it keeps the envelope as the player's one saved game of the games service.
class MoxleyAuthenticationManager final : public ICloudSave {
public:
    /// Raised after the backend's login success.
    static inline PerApp<Event<>> MoxleyAuthenticationEvent;

    MoxleyAuthenticationManager() = default;
    MoxleyAuthenticationManager(const MoxleyAuthenticationManager&) = delete;
    MoxleyAuthenticationManager& operator=(const MoxleyAuthenticationManager&) = delete;
    ~MoxleyAuthenticationManager() override;

    /// Never for a minor: then only `onCancelOrError` is called. However often it is called, one success is announced
    /// once.
    void SignInWithMoxley(const std::string& msg, Callback<> onCancelOrError);
    void ConnectMoxleyWithCorbel(const void* sender);

    void UploadData(std::string envelope, Callback<CloudUploadStatus> done) override;
    /// Signed out, it answers `DownloadUserNotAuthenticated` at once.
    void DownloadData(Callback<CloudDownloadStatus> done) override;
    void DeleteData(Callback<> onDeleteSuccess, Callback<> onDeleteFailed) override;
};

/// Holds the sign-in of each provider for the whole game, and names the cloud's backend of each to the cloud manager.
class MarrowAuthenticationManager : public Singleton<MarrowAuthenticationManager> {
public:
    // It has no field that data sets.
    static void Describe(Schema<MarrowAuthenticationManager>&) {}

    /// The games account keeps the cloud copy; the Pippin account is known, and keeps none.
    void OnCreate() override;

    ::MoxleyAuthenticationManager& MoxleyAuthenticationManager() { return moxleyAuthenticationManager; }

private:
    ::MoxleyAuthenticationManager moxleyAuthenticationManager;
};
