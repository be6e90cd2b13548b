#pragma once

#include "device/backend/AnalyticsParameter.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/object/Callback.h"

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

/// What a database listener is told: an error, or the value now at its path, which is null when there is none.
struct DatabaseChange {
    std::string error;
    Json value;
};

/// The backend's identifiers of its sign-in providers.
namespace BackendProvider {
inline constexpr std::string_view kEmail = "password";
inline constexpr std::string_view kMoxley = "moxley.games";
inline constexpr std::string_view kPippin = "pippin.id";
}  // namespace BackendProvider

/// Proof of an account of one provider, for signing in to the backend. A secret: never log it.
struct BackendCredential {
    std::string provider;
    std::string secret;
};

/// How a sign-in to the backend ended, and as whom.
struct BackendSignIn {
    enum class Status { Completed, Canceled, Faulted };

    Status status = Status::Faulted;
    std::string error;
    std::string uid;
    std::string displayName;
};

/// The backend's analytics, remote configuration and realtime database: `Service<BackendSdk>()`. It answers on the main
/// thread. Game code goes through `CorbelManager`, which keeps minors out.
class BackendSdk {
public:
    virtual ~BackendSdk() = default;

    virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view property, std::string_view value) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

    virtual void SetConfigDefaults(const Json& defaults, Callback<> stored) = 0;

    /// The listener hears the present value, and then every change. A path has one listener.
    virtual void Listen(const std::string& path, Callback<const DatabaseChange&> listener) = 0;
    virtual void StopListening(const std::string& path) = 0;

    /// Turns the one-use code of the platform's game account into a credential.
    virtual BackendCredential MoxleyCredential(std::string_view serverAuthCode) = 0;
    virtual void SignInWithCredential(const BackendCredential& credential, Callback<const BackendSignIn&> done) = 0;
};
