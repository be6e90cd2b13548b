#pragma once

#include <map>

#include "device/backend/BackendSdk.h"

/// The stand-in. It sends nothing: each call is logged under "Backend", an event as "Backend.LogEvent name {...}".
class LocalBackendSdk final : public BackendSdk {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view property, std::string_view value) override;
    void SetSessionTimeout(TimeSpan timeout) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetConfigDefaults(const Json& defaults, Callback<> stored) override;
    void Listen(const std::string& path, Callback<const DatabaseChange&> listener) override;
    void StopListening(const std::string& path) override;
    BackendCredential MoxleyCredential(std::string_view serverAuthCode) override;
    /// Any credential with a secret signs in, as a user named by the secret's digest.
    void SignInWithCredential(const BackendCredential& credential, Callback<const BackendSignIn&> done) override;

    /// Changes the database, as someone at the service's console would.
    void SetDatabaseValue(const std::string& path, Json value);

private:
    void Deliver(const std::string& path);

    std::map<std::string, Json> database;
    std::map<std::string, Callback<const DatabaseChange&>> listeners;
};
