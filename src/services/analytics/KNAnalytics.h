#pragma once

#include "services/analytics/EventMap.h"

/// How the game's features report what the player does. Nothing comes back, and nothing is sent for a minor.
///
///     KNAnalytics::Send("RoomBought", {{"room", name}, {"price", 400}, {"first", true}});
namespace KNAnalytics {

void Send(std::string_view eventName);
/// An event with no name is dropped.
void Send(std::string_view eventName, const EventMap& parameters);

}  // namespace KNAnalytics
