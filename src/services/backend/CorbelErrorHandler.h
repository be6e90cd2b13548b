#pragma once

#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "services/backend/BackendTask.h"

/// Turns a failed sign-in into a message for the player.
class CorbelErrorHandler {
public:
    static inline PerApp<Event<>> OnSecondLogin;
    /// With the name of the error's kind.
    static inline PerApp<Event<const std::string&>> OnDeleteError;
    /// The message chosen last.
    static inline PerApp<std::string> errorMessage;

    /// Tells the listeners of `CorbelManager` how the task ended, and leaves the message for a failure in `msg`.
    void HandleServerCommunicationErrors(const BackendTask& task, std::string_view methodName, std::string& msg) const;
    /// `msg` stays as it is for a kind that has no message; that kind is reported to analytics.
    void CorbelErrorMSG(AuthError error, std::string& msg) const;
};
