#include "app/WindowedGame.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/Registration.h"
#include "device/Clipboard.h"
#include "device/DeviceFacts.h"
#include "device/Links.h"
#include "engine/Engine.h"
#include "engine/assets/ContentName.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;
using Interval = std::chrono::duration<double>;

/// How often a minimised game looks up to see whether it was signalled.
constexpr int kMinimizedPollMilliseconds = 250;
/// Waking this much early leaves the last of the wait to the display, so that no refresh is missed.
constexpr Interval kDisplaySlack = 1ms;

const ContentName kIcon{"asset", "splash/app_icon"};

volatile std::sig_atomic_t signalled = 0;

/// Makes the signals that ask a process to stop close the game as a player would.
void CatchStopSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
}

class WindowedGame {
public:
    WindowedGame(const LaunchOptions& options, bool fullscreen) {
        engine = LaunchGame(GameRegistry(), clock, options, [&] {
            OpenWindow({.title = "Kelpnook", .size = options.size, .fullscreen = fullscreen});
            ProvideDesktopServices();
        });
        // In the frame's own phase, a scene that has just loaded is never shown before it has started.
        engine->On(Phase::Draw).Add([this] { window->Present([](Painter& painter) { DrawScene(painter); }); });
    }

    void Run() {
        Moment lastFrame = std::chrono::steady_clock::now();
        while (!signalled && !engine->QuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            engine->SetPaused(window->IsMinimized());
            if (engine->IsPaused()) {
                SDL_WaitEventTimeout(nullptr, kMinimizedPollMilliseconds);
                continue;
            }
            const Moment now = std::chrono::steady_clock::now();
            RunFrame(now - std::exchange(lastFrame, now));
            std::this_thread::sleep_until(now + FrameInterval());
        }
        engine->Shutdown();
    }

private:
    void OpenWindow(const WindowOptions& options) {
        window.emplace(options);
        window->Sync(Service<Screen>());
        Service<SceneRenderer>().UseWindow(*window);
        const std::string icon = ReadFile(Assets().FileAt(kIcon).value_or("")).value_or("");
        if (const std::optional<Bitmap> picture = Bitmap::Decode(icon)) window->SetIcon(*picture);
    }

    static void ProvideDesktopServices() {
        Service<DeviceFacts>().ReadThisMachine();
        Provide<Clipboard, DesktopClipboard>();
        Provide<Links, DesktopLinks>();
        Service<AudioPlayer>().OpenDevice();
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) engine->RequestQuit();
        if (event.type == SDL_RENDER_DEVICE_RESET) window->DropTextures();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine->SetFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine->SetFocus(false);
        input.Feed(Service<Input>(), event, window->SizeInPoints(), Service<Screen>().Size());
    }

    void RunFrame(Interval sinceLast) {
        window->Sync(Service<Screen>());
        engine->RunFrame(sinceLast.count());
        SdlInput::UpdateKeyboard(Service<Input>());
    }

    Interval FrameInterval() const {
        const Screen& screen = Service<Screen>();
        const int rate = screen.TargetFrameRate() > 0 ? screen.TargetFrameRate() : screen.RefreshRate();
        return Interval(1.0 / rate) - (window->WaitsForDisplay() ? kDisplaySlack : 0ms);
    }

    SystemClock clock;
    SdlInput input;
    // The app draws into the window, so the window goes last.
    std::optional<Window> window;
    std::unique_ptr<Engine> engine;
};

}  // namespace

void PlayInWindow(const LaunchOptions& options, bool fullscreen) {
    CatchStopSignals();
    WindowedGame(options, fullscreen).Run();
}
