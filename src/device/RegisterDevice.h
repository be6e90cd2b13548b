#pragma once

#include <filesystem>

class Random;
class Registry;

/// Registers the stand-ins' components, and the start-up step that provides a local stand-in for each service that the
/// host has not provided.
void RegisterDevice(Registry& registry);

/// Gives the running app its data folder, with the preferences, settings and device identifier that it holds. Throws
/// `std::runtime_error`, with a message for the player, when the folder cannot be used.
void OpenDataFolder(const std::filesystem::path& folder, Random identifierSource);
