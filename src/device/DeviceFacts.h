#pragma once

#include <filesystem>
#include <string>

class Random;

/// What the game may know about the device: `Service<DeviceFacts>()`. The defaults are the device of a driven run, and
/// a test may change any of them. The display's facts are `Screen`'s.
struct DeviceFacts {
    /// 32 hexadecimal digits, the same at every launch.
    std::string uniqueIdentifier;
    std::string model = "Driver";
    std::string name = "Test device";
    std::string operatingSystem = "Linux";
    /// A two-letter language code, and a two-letter country code or nothing.
    std::string language = "en";
    std::string country = "US";
    /// From 0 to 1, or -1 when there is no battery.
    float batteryLevel = 1;
    int systemMemoryMegabytes = 4096;
    bool networkReachable = true;

    /// Takes the facts of the real machine, and leaves the identifier.
    void ReadThisMachine();
};

/// The identifier kept in the data folder. It is drawn at the first launch, so it tells nothing about the machine.
std::string LoadOrMakeDeviceIdentifier(const std::filesystem::path& dataFolder, Random random);
