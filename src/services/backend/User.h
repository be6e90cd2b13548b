#pragma once

#include <string>

#include "engine/base/Json.h"

/// An account of the game's account service, as the service sends it. Every field is text.
struct User {
    /// Reads the members that are texts; the rest stay empty.
    static User FromJson(const Json& json);

    /// "uid: ..., name: ..., ..." with the seven fields in order.
    std::string DebugText() const;

    std::string uid;
    std::string name;
    std::string email;
    std::string deviceId;
    /// The saved game's text.
    std::string raw;
    std::string avatar;
    std::string export_;
};
