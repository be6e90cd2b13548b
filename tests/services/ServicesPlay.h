#pragma once

#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "support/PlayTest.h"

/// The real game, with a view of what reaches the outside services.
class ServicesPlay : public PlayTest {
protected:
    static void Tell(std::string_view call, Outcome outcome) { Service<StandIns>().Tell(call, outcome); }
    static std::vector<std::string> Calls(std::string_view call) { return Service<StandIns>().Calls(call); }

    /// The parameters of each analytics event of that name that has reached the backend.
    static std::vector<Json> Events(const std::string& name) {
        std::vector<Json> events;
        for (const std::string& call : Calls("Backend.LogEvent")) {
            if (call.starts_with(name + " ")) events.push_back(Json::Parse(call.substr(name.size())));
        }
        return events;
    }

    /// Runs frames until the call is made again, and gives how long that took.
    double SecondsUntilNext(std::string_view call) {
        const std::size_t before = Calls(call).size();
        const double start = Time::Real();
        game.Until([&] { return Calls(call).size() > before; }, 60s);
        return Time::Real() - start;
    }
};
