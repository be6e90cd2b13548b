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
};
