#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

class DeviceClock;
class Engine;
class Registry;

/// How a run of the game begins, in a window or under the driver.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    PixelSize size{1280, 720};
    /// Empty for the first of the scene list.
    std::string scene;
    /// Folders laid out like assets/, whose files add to the shipped ones or take their place.
    std::vector<std::filesystem::path> assetOverlays;
    /// A macro to play once the first scene has loaded, for a tester; see docs/qa.md. Empty for none.
    std::string macro;
};

/// The shipped assets, then those that the build derives from them, then `overlays`.
std::vector<std::filesystem::path> AssetRoots(const std::vector<std::filesystem::path>& overlays = {});

/// Starts the game; its first scene loads at the end of the first frame. `prepare` runs once the data folder is open,
/// before any of the game's code. Throws `std::runtime_error`, with a message for the player, when it cannot start.
std::unique_ptr<Engine> LaunchGame(const Registry& registry, DeviceClock& clock, const LaunchOptions& options,
                                   const std::function<void()>& prepare);

/// Prints what is wrong with the content, and says whether all is well. `listUnused` also prints the assets and names
/// that nothing uses, which are worth a look but no error.
bool CheckContent(const std::vector<std::filesystem::path>& overlays, bool listUnused);

/// Reads "1280x720". Throws `std::runtime_error` for anything else.
PixelSize ParseScreenSize(std::string_view text);
