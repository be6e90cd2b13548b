#pragma once

#include <map>
#include <string>

/// The ways to sign in that the game knows.
enum class ProvidersID { Email = 0, Moxley = 1, Pippin = 2 };

/// The backend's identifier of each way to sign in. The text that the preference "AuthProvider" holds is one of these.
class AuthProvidersManager {
public:
    AuthProvidersManager() { GenerateProviders(); }

    /// The backend's identifier of the platform's game account.
    static std::string MoxleyProviderId();
    static std::string PippinProviderId();

    void GenerateProviders();
    const std::map<ProvidersID, std::string>& Providers() const { return providers; }

private:
    std::map<ProvidersID, std::string> providers;
};
