#pragma once

#include <string>

#include "core/hub/Singleton.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

/// Signs the player in with the platform's game account, and tells the backend's listeners when that succeeds.
class MoxleyAuthenticationManager {
public:
    /// Raised after the backend's login success.
    static inline PerApp<Event<>> MoxleyAuthenticationEvent;

    MoxleyAuthenticationManager() = default;
    MoxleyAuthenticationManager(const MoxleyAuthenticationManager&) = delete;
    MoxleyAuthenticationManager& operator=(const MoxleyAuthenticationManager&) = delete;
    ~MoxleyAuthenticationManager();

    /// Never for a minor: then only `onCancelOrError` is called. However often it is called, one success is announced
    /// once.
    void SignInWithMoxley(const std::string& msg, Callback<> onCancelOrError);
    void ConnectMoxleyWithCorbel(const void* sender);
};

/// Holds the sign-in of each provider for the whole game.
class MarrowAuthenticationManager : public Singleton<MarrowAuthenticationManager> {
public:
    static void Describe(Schema<MarrowAuthenticationManager>&) {}

    ::MoxleyAuthenticationManager& MoxleyAuthenticationManager() { return moxleyAuthenticationManager; }

private:
    ::MoxleyAuthenticationManager moxleyAuthenticationManager;
};
