#pragma once

#include <chrono>
#include <source_location>

#include "app/Launch.h"
#include "app/driver/Sight.h"
#include "engine/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Key.h"

/// What the driver throws when it cannot do as asked.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions : LaunchOptions {
    /// The device's local time at the first launch: a Wednesday noon.
    DateTime now{2025, 6, 11, 12};
    TimeSpan utcOffset;
    /// Null for the game's own.
    const Registry* registry = nullptr;
    /// Runs at each launch, once the data folder is open and before any of the game's code: the place to write
    /// preferences, change settings or device facts, and tell the stand-ins how to behave.
    std::function<void()> beforeStart;
};

/// Plays the real game with no display, on virtual time. The same options and calls always give the same run.
///
/// Positions are screen pixels from the lower left corner. A path is one that `Look` gives, or any ending of it, in
/// whole names, that only one visible object has. Input goes the way a player's does, and takes a few frames.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Seconds, as a number or as `20s` and `300ms`.
    struct Duration {
        Duration(double seconds) : seconds(seconds) {}
        template <class Count, class Period>
        Duration(std::chrono::duration<Count, Period> length)
            : seconds(std::chrono::duration<double>(length).count()) {}

        double seconds;
    };

    /// Takes over the log for as long as it lasts.
    explicit Driver(DriverOptions options = {});
    /// Kills the game if it still runs.
    ~Driver();

    /// Returns with the first scene loaded and started.
    void Launch();
    /// Closes the game as a player would.
    void Quit();
    /// Drops the game with no hooks and no flush.
    void Kill();
    /// Quits, lets the device's clock run on for `away`, and launches again.
    void Relaunch(Duration away = 0);
    /// Also false once the game has quit by itself.
    bool IsRunning() const { return engine != nullptr; }

    void Step(std::int64_t frames = 1);
    void Wait(Duration length);
    /// Runs frames until `condition` holds, and throws if it does not within `limit`.
    void Until(const std::function<bool()>& condition, Duration limit = 10,
               std::source_location caller = std::source_location::current());
    /// Runs frames until a tap on `path` would reach it, and throws if none would within `limit`.
    void UntilTappable(std::string_view path, Duration limit = 10);
    /// Moves the device's clock either way, with no frames.
    void MoveClock(Duration by);

    std::vector<SeenObject> Look() const;
    /// Throws unless the path names exactly one visible object.
    SeenObject See(std::string_view path) const;
    bool Sees(std::string_view path) const;
    /// Whether any visible text holds `part`.
    bool SeesText(std::string_view part) const;
    Bitmap Capture();
    void Shot(const std::filesystem::path& file);

    /// Throws when something else would get the tap.
    void Tap(std::string_view path);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Key key);
    void Type(std::string text);
    /// Starts playing a macro on the game as it is, and runs no frames; see docs/qa.md.
    void Replay(std::string macro);
    void SetFocus(bool focus);
    /// As minimising and restoring the window do.
    void SetPaused(bool pause);

    /// A number or a text; null for a missing key.
    Json Pref(std::string_view key) const;
    /// A saved variable, by "COLLECTION:NAME" or by GUID. Throws when none is defined.
    std::string Var(std::string_view name) const;
    void SetVar(std::string_view name, std::string_view text);

    /// The lines logged since the last call. All but information begin with their level: "error: ...".
    std::vector<std::string> TakeLog();
    /// Whether a line that has not been taken holds `part`.
    bool Logged(std::string_view part) const;
    /// Every fault of every launch so far.
    const std::vector<std::string>& Faults() const { return faults; }
    /// For a test that provokes faults on purpose.
    std::vector<std::string> TakeFaults();

    /// Changes take effect at the next launch; those to the time, only before the first.
    DriverOptions options;

private:
    void RequireRunning() const;
    void Record(LogLevel level, std::string_view line);
    VirtualClock& Clock();
    bool RunsUntil(const std::function<bool()>& condition, Duration limit);

    Log::Sink previousSink;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::optional<VirtualClock> clock;
    std::uint64_t launches = 0;
    std::unique_ptr<Engine> engine;
};
