#pragma once

#include <optional>
#include <string>

#include "engine/object/Callback.h"

/// How the game asks to use the platform's game account.
struct GamesServiceConfig {
    bool savedGames = false;
    /// A one-use code that the game's backend can turn into a credential.
    bool serverAuthCode = false;
    bool forceRefreshToken = false;
    bool idToken = false;
};

/// The signed-in player, as the service tells.
struct GamesPlayer {
    std::string id;
    std::string displayName;
    std::string email;
};

/// The platform's game account: `Service<GamesService>()`. It answers on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void Initialize(const GamesServiceConfig& config) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    /// Makes this service the one that the platform's game-account calls go to.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    /// A silent sign-in never shows anything, and fails when the player would have to choose.
    virtual void Authenticate(bool silent, Callback<bool> done) = 0;
    /// The platform's default request: it asks the player only when it has to.
    virtual void Authenticate(Callback<bool> done) = 0;
    /// Empty while nobody is signed in.
    virtual std::optional<GamesPlayer> LocalPlayer() const = 0;
    /// Empty while nobody is signed in, or when the configuration asked for none. A secret: never log it.
    virtual std::string ServerAuthCode() const = 0;
};
