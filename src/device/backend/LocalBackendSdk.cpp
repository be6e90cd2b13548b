/*
 * Imitates the backend in memory. Analytics calls are only logged, while the calls that take a
 * callback are answered through `StandIns` on a later frame. Database values and listeners are
 * kept by path, and both a new listener and a changed value go through `Deliver`, which reads the
 * value when the answer comes.
 */
#include "device/backend/LocalBackendSdk.h"

#include <fmt/format.h>

#include "device/StandIns.h"
#include "engine/base/Digest.h"
#include "engine/object/AppState.h"

void LocalBackendSdk::CheckAndFixDependencies(Callback<DependencyStatus> done) {
    Service<StandIns>().Ask("Backend.CheckDependencies", {}, [done](Outcome outcome) {
        done(outcome == Outcome::Succeed ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void LocalBackendSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Service<StandIns>().Call("Backend.SetCollection", enabled ? "on" : "off");
}

void LocalBackendSdk::SetUserId(std::string_view id) {
    Service<StandIns>().Call("Backend.SetUserId", id);
}

void LocalBackendSdk::SetUserProperty(std::string_view property, std::string_view value) {
    Service<StandIns>().Call("Backend.SetUserProperty", fmt::format("{}={}", property, value));
}

void LocalBackendSdk::SetSessionTimeout(TimeSpan timeout) {
    Service<StandIns>().Call("Backend.SetSessionTimeout", timeout.ToString());
}

void LocalBackendSdk::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Service<StandIns>().Call("Backend.LogEvent", fmt::format("{} {}", name, ParametersAsJson(parameters)));
}

void LocalBackendSdk::SetConfigDefaults(const Json& defaults, Callback<> stored) {
    Service<StandIns>().Ask("Backend.SetConfigDefaults", defaults.Dump(), [stored](Outcome outcome) {
        // `stored` is not called on any other outcome, so a caller cannot count on hearing back.
        if (outcome == Outcome::Succeed) stored();
    });
}

void LocalBackendSdk::Listen(const std::string& path, Callback<const DatabaseChange&> listener) {
    listeners[path] = std::move(listener);
    Deliver(path);
}

void LocalBackendSdk::StopListening(const std::string& path) {
    Service<StandIns>().Call("Backend.StopListening", path);
    listeners.erase(path);
}

void LocalBackendSdk::SetDatabaseValue(const std::string& path, Json value) {
    database[path] = std::move(value);
    if (listeners.contains(path)) Deliver(path);
}

void LocalBackendSdk::Deliver(const std::string& path) {
    Service<StandIns>().Ask("Backend.ReadDatabase", path, [this, path](Outcome outcome) {
        // Looked up only now, because the listener may have been removed or replaced since the
        // question was asked.
        const auto found = listeners.find(path);
        if (found == listeners.end()) return;
        const bool read = outcome == Outcome::Succeed;
        // The value is read at this point too: if a path is set to 1 and then 2 before the answers
        // come, the listener hears 2 twice.
        found->second(read ? DatabaseChange{{}, database[path]} : DatabaseChange{"The database cannot be reached"});
    });
}

BackendCredential LocalBackendSdk::MoxleyCredential(std::string_view serverAuthCode) {
    return {std::string(BackendProvider::kMoxley), std::string(serverAuthCode)};
}

void LocalBackendSdk::SignInWithCredential(const BackendCredential& credential, Callback<const BackendSignIn&> done) {
    // The secret stays out of the log: only its provider is told.
    Service<StandIns>().Ask("Backend.SignIn", credential.provider, [credential, done](Outcome outcome) {
        BackendSignIn result;
        if (outcome == Outcome::Cancel) {
            result.status = BackendSignIn::Status::Canceled;
        } else if (outcome != Outcome::Succeed || credential.secret.empty()) {
            // `status` starts as `Faulted`, so only the message is needed. An empty secret is
            // refused even when the outcome is `Succeed`.
            result.error = "The credential was refused";
        } else {
            result.status = BackendSignIn::Status::Completed;
            // The same provider and secret give the same uid each time: "b" and the first 20 hex
            // digits of the digest, 21 characters in all. The secret itself does not appear in it.
            result.uid = "b" + Sha256Hex(credential.provider + ":" + credential.secret).substr(0, 20);
            result.displayName = "Player";
        }
        done(result);
    });
}
