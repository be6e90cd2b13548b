/*
 * Translates the errors of a backend task into one text for the player and tells listeners how the
 * task ended. HandleServerCommunicationErrors passes each coded error to CorbelErrorMSG, which
 * looks up the text, stores it and raises the message events; the cancel or failure event follows.
 */
#include "services/backend/CorbelErrorHandler.h"

#include "engine/assets/ContentName.h"
#include "engine/object/EnumNames.h"
#include "engine/text/localization/Localization.h"
#include "services/backend/CorbelManager.h"

namespace {

const std::map<AuthError, ContentName> kMessageKeys{
    {AuthError::Failure, {"string", "on_login_failed"}},
    {AuthError::EmailAlreadyInUse, {"string", "on_email_in_use"}},
    {AuthError::InvalidEmail, {"string", "on_create_account_invalid_mail"}},
    {AuthError::WrongPassword, {"string", "on_wrong_password"}},
    {AuthError::UserNotFound, {"string", "on_account_dont_exist"}},
    {AuthError::WeakPassword, {"string", "on_weak_password"}},
    {AuthError::MissingEmail, {"string", "on_create_account_mail_empty"}},
    {AuthError::MissingPassword, {"string", "on_create_account_empty_pass"}},
    {AuthError::Cancelled, {"string", "on_login_canceled"}},
};

// The table is tried first, then the fixed texts. An empty result means the kind has no message,
// which makes CorbelErrorMSG report it to analytics.
std::optional<std::string> MessageFor(AuthError error) {
    if (const auto key = kMessageKeys.find(error); key != kMessageKeys.end()) return Localized(key->second);
    switch (error) {
        case AuthError::AccountExistsWithDifferentCredentials:
            return "PENDING LOCALIZATION: Ya existe la cuenta con credenciales diferentes";
        case AuthError::RequiresRecentLogin:
            return "PENDING LOCALIZATION: Esta operación es muy sensible, es necesario relogear";
        case AuthError::ProviderAlreadyLinked:
            return "PENDING LOCALIZATION: La cuenta ingresada ya ha sido linkeada a otra cuenta";
        default: return std::nullopt;
    }
}

}  // namespace

void CorbelErrorHandler::HandleServerCommunicationErrors(const BackendTask& task, std::string_view methodName,
                                                         std::string& msg) const {
    if (task.errors.empty()) {
        if (task.status == BackendTask::Status::Completed) {
            Log::Info(" --- task.IsCompleted ---");
            OnSecondLogin->Raise();
        }
        return Log::Info("{} will continue in AuthStateChanged()", methodName);
    }
    for (const BackendTask::Error& error : task.errors) {
        // Errors without a code leave `msg` alone. Among several coded ones the last that has a
        // message wins: WrongPassword followed by NetworkRequestFailed keeps the password text.
        if (!error.code) continue;
        CorbelErrorMSG(*error.code, msg);
        Log::Error("AuthError.{}: ", EnumName(*error.code));
    }
    // Raised after the loop, so listeners find the final message in place. `front()` below is
    // valid because an empty list returned earlier.
    if (task.status == BackendTask::Status::Canceled) {
        Log::Warning("{} was canceled.", methodName);
        CorbelManager::Instance()->RaiseAuthOnSignInCancel(this, {});
    } else if (task.status == BackendTask::Status::Faulted) {
        Log::Warning("{} encountered an error: {}", methodName, task.errors.front().text);
        CorbelManager::Instance()->RaiseAuthOnSignInFailure(this, {});
    }
}

void CorbelErrorHandler::CorbelErrorMSG(AuthError error, std::string& msg) const {
    const std::string kind(EnumName(error));
    Log::Error("{}", kind);
    if (const std::optional<std::string> message = MessageFor(error)) {
        msg = *message;
    } else {
        CorbelManager::SendEvents("CloudException", {{"Exception", kind}});
    }
    *errorMessage = msg;
    // `errorMessage` is set before both events, so a handler that reads it gets the text for this
    // error and not the previous one.
    OnDeleteError->Raise(kind);
    CorbelManager::Instance()->RaiseOnOnFailedMSG(this, {});
}
