/*
 * Plays the game one frame at a time on virtual time. Input calls hand their event to the `Input`
 * service and then run frames through `Step`, while questions about the screen go to `Sight`.
 * Whether a game runs is just whether `engine` is set: `Launch` sets it, `Kill` clears it, and
 * methods that need a game start with `RequireRunning`. The clock, the log, the faults and the
 * launch count belong to the driver, so they carry over from one launch to the next.
 */
#include "app/driver/Driver.h"

#include "app/Registration.h"
#include "device/Preferences.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SceneRenderer.h"
#include "qa/replay/ReadReplayInputs.h"
#include "save/SaveManager.h"

namespace {

constexpr double kServerPatienceSeconds = 3;
/// One to load the scene, and one to start it and lay it out.
constexpr int kLaunchFrames = 2;
constexpr int kDragFrames = 12;
/// Each launch has chance of its own, or a relaunch would draw the same "new" identifiers again.
constexpr std::uint64_t kSeedStepPerLaunch = std::uint64_t{1} << 32;

std::int64_t FramesIn(Driver::Duration length) {
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<std::int64_t>(std::ceil(length.seconds * Driver::kFramesPerSecond - kRoundingSlack));
}

// Text that parses as a GUID is looked up as one, and anything else as a name. An unknown variable
// throws here, so callers never hold a null.
VariableBase& VariableNamed(std::string_view name) {
    const std::optional<Guid> id = Guid::Parse(name);
    VariableBase* found =
        id ? SaveManager::GetPersistentVariableBase(*id) : SaveManager::GetPersistentVariableBase(name);
    if (!found) throw DriverError(fmt::format("there is no saved variable \"{}\"", name));
    return *found;
}

}  // namespace

// The sink is bound to `this`, so the log reaches this very object until the destructor puts the
// previous sink back.
Driver::Driver(DriverOptions options)
    : options(std::move(options)), previousSink(Log::SetSink(std::bind_front(&Driver::Record, this))) {}

// NOLINTNEXTLINE(bugprone-exception-escape): Kill throws only when no game runs, which the test before it rules out
Driver::~Driver() {
    // The game goes before the sink is restored, so that whatever it logs while being torn down is
    // still recorded here.
    if (IsRunning()) Kill();
    Log::SetSink(std::move(previousSink));
}

void Driver::Launch() {
    if (IsRunning()) throw DriverError("the game is already running");
    // Copies just the `LaunchOptions` part, so the seed changes below in the copy and `options`
    // keeps the one it was given.
    LaunchOptions launch = options;
    // The first launch uses the seed unchanged, the second adds 2^32, the third twice that.
    launch.seed += launches * kSeedStepPerLaunch;
    engine = LaunchGame(options.registry ? *options.registry : GameRegistry(), Clock(), launch, [this] {
        Service<HttpClient>().patienceSeconds = kServerPatienceSeconds;
        if (options.beforeStart) options.beforeStart();
    });
    // Reached only when `LaunchGame` has returned. A launch that throws leaves `engine` null, and
    // the next try uses the same seed.
    ++launches;
    Step(kLaunchFrames);
}

void Driver::Quit() {
    RequireRunning();
    engine->Shutdown();
    Kill();
}

void Driver::Kill() {
    RequireRunning();
    engine.reset();
}

void Driver::Relaunch(Duration away) {
    if (IsRunning()) Quit();
    // The clock moves between the two games: the old one has quit and never sees the jump, and the
    // new one starts with the time already gone.
    MoveClock(away);
    Launch();
}

void Driver::Step(std::int64_t frames) {
    RequireRunning();
    // `Quit` below clears `engine`, so the test for a running game must come before each frame.
    // Frames left over when the game quits by itself are dropped without an error.
    for (; frames > 0 && IsRunning(); --frames) {
        engine->RunFrame(1.0 / kFramesPerSecond);
        if (engine->QuitRequested()) Quit();
    }
}

void Driver::Wait(Duration length) {
    Step(FramesIn(length));
}

bool Driver::RunsUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the first frame and again after the last. A limit of 10 s
    // thus allows 600 frames and 601 tests, and a condition that already holds costs no frame. If
    // the game quits while frames are left and the condition is still false, the next `Step`
    // throws.
    for (std::int64_t left = FramesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(const std::function<bool()>& condition, Duration limit, std::source_location caller) {
    if (RunsUntil(condition, limit)) return;
    throw DriverError(fmt::format("{}:{}: still not so after {} s", caller.file_name(), caller.line(), limit.seconds));
}

void Driver::UntilTappable(std::string_view path, Duration limit) {
    RequireRunning();
    // `Sees` comes first because `See` throws when nothing matches, which here only means waiting
    // longer. A path that fits several objects still throws at once.
    if (RunsUntil([&] { return Sees(path) && See(path).tappable; }, limit)) return;
    // When nothing is visible at the path, `See` throws its own message before this one is made.
    throw DriverError(fmt::format("after {} s, {}", limit.seconds, Sight::WhyNotTappable(See(path))));
}

void Driver::MoveClock(Duration by) {
    Clock().Move(TimeSpan::FromSeconds(by.seconds));
}

std::vector<SeenObject> Driver::Look() const {
    RequireRunning();
    return Sight::Matching("");
}

SeenObject Driver::See(std::string_view path) const {
    RequireRunning();
    const std::vector<SeenObject> seen = Sight::Matching(path);
    // A full path wins over endings. With both "Shop/Buy" and "Menu/Shop/Buy" visible, "Shop/Buy"
    // means the first, although it also ends the second.
    if (const auto exact = std::ranges::find(seen, path, &SeenObject::path); exact != seen.end()) return *exact;
    if (seen.empty()) throw DriverError(fmt::format("nothing visible is at \"{}\"", path));
    if (seen.size() == 1) return seen.front();
    throw DriverError(fmt::format("\"{}\" could be \"{}\" or \"{}\"", path, seen[0].path, seen[1].path));
}

bool Driver::Sees(std::string_view path) const {
    RequireRunning();
    return !Sight::Matching(path).empty();
}

bool Driver::SeesText(std::string_view part) const {
    RequireRunning();
    return Sight::ShowsText(part);
}

Bitmap Driver::Capture() {
    RequireRunning();
    return Service<SceneRenderer>().Capture();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Capture().SavePng(file)) throw DriverError(fmt::format("cannot write {}", file.string()));
}

void Driver::Tap(std::string_view path) {
    const SeenObject target = See(path);
    if (!target.tappable) throw DriverError(Sight::WhyNotTappable(target));
    // The centre is also the point for which `Sight` worked out `tappable`, so the check and the
    // tap agree.
    Tap(target.rect.Center());
}

void Driver::Tap(Vec2 point) {
    RequireRunning();
    // Both in one frame, so that a moving target is still where it was seen.
    Service<Input>().PressPointer(point);
    Service<Input>().ReleasePointer(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    RequireRunning();
    Service<Input>().PressPointer(from);
    // Each step runs before the pointer moves, so the first frame sees the press at `from`.
    // Dragging from x = 0 to x = 120 then moves to 10, 20 and so on up to 120, and the release at
    // `to` shares the last frame with the final move: 13 frames in all. A game that quits midway
    // makes the call throw.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        RequireRunning();
        Service<Input>().MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Service<Input>().ReleasePointer(to);
    Step();
}

void Driver::PressKey(Key key) {
    RequireRunning();
    Service<Input>().PressKey(key);
    Step();
    // The press itself may make the game quit, and then no `Input` is left to take the release.
    // That counts as success, unlike in `Drag`.
    if (!IsRunning()) return;
    Service<Input>().ReleaseKey(key);
    Step();
}

void Driver::Type(std::string text) {
    RequireRunning();
    Service<Input>().TypeText(std::move(text));
    Step();
}

void Driver::Replay(std::string macro) {
    RequireRunning();
    ReadReplayInputs::Instance()->StartReadingFile(std::move(macro));
}

void Driver::SetFocus(bool focus) {
    RequireRunning();
    engine->SetFocus(focus);
}

void Driver::SetPaused(bool pause) {
    RequireRunning();
    engine->SetPaused(pause);
}

Json Driver::Pref(std::string_view key) const {
    RequireRunning();
    return Prefs().Get(key);
}

std::string Driver::Var(std::string_view name) const {
    RequireRunning();
    return VariableNamed(name).Value();
}

void Driver::SetVar(std::string_view name, std::string_view text) {
    RequireRunning();
    VariableNamed(name).SetValueText(std::string(text));
}

std::vector<std::string> Driver::TakeLog() {
    return std::exchange(lines, {});
}

bool Driver::Logged(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Strings::Contains(line, part); });
}

std::vector<std::string> Driver::TakeFaults() {
    return std::exchange(faults, {});
}

void Driver::RequireRunning() const {
    if (!IsRunning()) throw DriverError("the game is not running");
}

// Faults are kept twice: in `lines` with their level in front, and in `faults` without it. Taking
// the log therefore doesn't clear the faults, nor the other way round.
void Driver::Record(LogLevel level, std::string_view line) {
    const bool bare = level == LogLevel::Debug || level == LogLevel::Info;
    lines.push_back(bare ? std::string(line) : fmt::format("{}: {}", Log::LevelName(level), line));
    if (level == LogLevel::Fault) faults.emplace_back(line);
}

VirtualClock& Driver::Clock() {
    // Built on first use, by `Launch` or by a `MoveClock` before it, and kept from then on. Later
    // changes to `options.now` and `options.utcOffset` have no effect.
    if (!clock) clock.emplace(options.now, options.utcOffset);
    return *clock;
}
