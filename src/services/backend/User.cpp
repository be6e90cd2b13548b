/*
 * Turns the service's JSON into an account record and prints one.
 */
#include "services/backend/User.h"

#include <fmt/format.h>

User User::FromJson(const Json& json) {
    const auto text = [&json](std::string_view key) {
        const Json* member = json.IsObject() ? json.Find(key) : nullptr;
        return member && member->IsString() ? member->AsString() : std::string();
    };
    // The values are matched by position, so this order must follow the order of the fields in
    // `User`.
    return {text("uid"), text("name"), text("email"), text("deviceId"), text("raw"), text("avatar"), text("export")};
}

std::string User::DebugText() const {
    return fmt::format("uid: {}, name: {}, email: {}, deviceId: {}, raw: {}, avatar: {}, export: {}", uid, name, email,
                       deviceId, raw, avatar, export_);
}
