#pragma once

#include <optional>
#include <string>
#include <vector>

/// Why a sign-in failed, by the backend's own codes.
enum class AuthError {
    None = 0,
    Failure = 1,
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    InvalidEmail = 11,
    WrongPassword = 12,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    NetworkRequestFailed = 19,
    WeakPassword = 23,
    MissingEmail = 37,
    MissingPassword = 38,
    Cancelled = 58,
};

/// How a call to the backend ended.
struct BackendTask {
    enum class Status { Completed, Canceled, Faulted };

    struct Error {
        std::string text;
        /// Only the backend's own errors have one.
        std::optional<AuthError> code;
    };

    Status status = Status::Completed;
    std::vector<Error> errors;
};
