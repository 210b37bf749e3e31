#include "app/DesktopRunner.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "app/GamePicture.h"
#include "app/GameStart.h"
#include "app/HeadlessRunner.h"
#include "app/Identity.h"
#include "app/WindowSize.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/image/PngWriter.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/SdlAudioBackend.h"
#include "platform/render/Window.h"
#include "platform/widgets/PointerInput.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's X11 video opens a D-Bus connection (screensaver, input methods) whose buffer libdbus never
// frees; without this a sanitizer build of the desktop game fails every run on X11 for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

platform::PointerInput& InputOf(platform::Scene& scene) {
    if (auto* input = scene.GetSystem<platform::PointerInput>()) return *input;
    return scene.AddSystem<platform::PointerInput>(scene);
}

// Script commands run as in the headless runner, but every frame is drawn in the window and
// `screenshot` writes what it shows.
class DesktopScriptRunner : public HeadlessRunner {
public:
    DesktopScriptRunner(GameHost& host, std::ostream& out, DesktopRunner& desktop)
        : HeadlessRunner(host, out), desktop(desktop) {}

    void RunFrames(int64_t count) override { desktop.RunFrames(count); }

protected:
    std::string Screenshot(const std::string& path) override { return desktop.Screenshot(path); }

private:
    DesktopRunner& desktop;
};

// Puts the silent backend back before SDL's audio goes, whichever way the run ends.
struct SoundDevice {
    SoundDevice() { platform::AudioMixer::Current().SetBackend(std::make_unique<platform::SdlAudioBackend>()); }
    ~SoundDevice() { platform::AudioMixer::Current().SetBackend(nullptr); }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
};

std::optional<ScriptParseResult> LoadScript(const std::string& path, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "brasklin-sim: cannot read script '" << path << "'\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ScriptParseResult script = ParseScript(text.str());
    if (!script.error.empty()) {
        err << "brasklin-sim: " << path << ": " << script.error << '\n';
        return std::nullopt;
    }
    return script;
}

// Runs the script's commands; returns the exit code.
int RunScript(const ScriptParseResult& script, const std::string& path, DesktopScriptRunner& runner,
              const DesktopRunner& desktop, std::ostream& err) {
    for (const ScriptCommand& command : script.commands) {
        if (std::string error = runner.Execute(command); !error.empty()) {
            err << "brasklin-sim: " << path << ": line " << command.line << ": " << error << '\n';
            return 1;
        }
        // The game ended the run itself (its own quit control): what follows is not for this run.
        if (platform::Application::QuitRequested()) return 0;
        if (desktop.QuitRequested()) {
            err << "brasklin-sim: " << path << ": the window was closed at line " << command.line << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

DesktopRunner::DesktopRunner(GameHost& host, platform::Window& window, std::chrono::steady_clock::time_point launched)
    : host(host),
      window(window),
      desktopInput(window, InputOf(host.GetScene()), [&host](bool paused) { host.Pause(paused); }),
      launched(launched) {
    AddGamePasses(renderer);
    renderer.WarmUp();
    // No frame waits for a picture to be made: each shows a placeholder until it is in.
    renderer.SetArtLoading(platform::AssetLoading::InBackground);
    platform::SpriteRegistry::Current().SetByteBudget(PictureBudgetBytes);
    renderer.Textures().SetByteBudget(TextureBudgetBytes);
    // The game's own screenshot key draws the scene as the window shows it, without a log line of
    // its own: the key reports where the file went.
    host.GetServices().screenCapture.SetWriter([this](const std::filesystem::path& path) {
        return platform::PngWriter::Write(path,
                                          DrawPicture(renderer, this->host.GetScene(), this->window.DrawableSize()));
    });
}

DesktopRunner::~DesktopRunner() {
    host.GetServices().screenCapture.SetWriter(nullptr);
    platform::SpriteRegistry::Current().SetByteBudget(std::nullopt);
}

void DesktopRunner::Step(double seconds, Redraw redraw) {
    // Any event may have uncovered or resized the window, or be about to change what it shows.
    const bool woken = desktopInput.PollEvents();
    if (desktopInput.QuitRequested()) return;
    host.Frame(seconds);
    desktopInput.SyncTextInput();
    desktopInput.SyncFullscreen();
    // A minimised window shows nothing; the game goes on without drawing.
    if (desktopInput.IsMinimized()) {
        shown.reset();
        return;
    }
    if (redraw == Redraw::WhenChanged) {
        const platform::FrameSurvey now = renderer.Survey(host.GetScene(), window.DrawableSize());
        if (!woken && !now.live && shown == now) return;
        shown = now;
    } else {
        shown.reset();
    }
    renderer.Draw(host.GetScene(), window.DrawableSize());
    window.Swap();
    ++framesDrawn;
    if (!firstFrameShown) {
        firstFrameShown = true;
        const auto startUp = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launched);
        platform::Log::Info("First frame shown " + std::to_string(startUp.count()) + " ms after start");
    }
}

void DesktopRunner::RunFrames(int64_t count) {
    for (int64_t frame = 0; frame < count && !desktopInput.QuitRequested(); ++frame)
        Step(GameHost::HeadlessFrameSeconds);
}

double DesktopRunner::FrameSecondsFor(int framesPerSecond) { return framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0; }

void DesktopRunner::RunInteractive() {
    const auto firstFrame = std::chrono::duration<double>(FrameSecondsFor(platform::Application::TargetFrameRate()));
    Clock::time_point last = Clock::now() - std::chrono::duration_cast<Clock::duration>(firstFrame);
    while (!desktopInput.QuitRequested()) {
        // Read every frame: the game may ask for another rate while it runs.
        const auto target = std::chrono::duration<double>(FrameSecondsFor(platform::Application::TargetFrameRate()));
        const Clock::time_point start = Clock::now();
        const double elapsed = std::chrono::duration<double>(start - last).count();
        last = start;
        Step(std::min(elapsed, MaxFrameSeconds), Redraw::WhenChanged);
        // Vsync usually paces the loop already; without it (or while minimised) sleep off the rest.
        const auto spent = Clock::now() - start;
        if (spent < target) std::this_thread::sleep_for(target - spent);
    }
}

std::string DesktopRunner::Screenshot(const std::string& path) {
    return WriteScreenshot(renderer, host.GetScene(), window.DrawableSize(), path);
}

void DesktopRunner::Close() {
    if (!desktopInput.IsPaused()) host.Pause(true);
    host.Quit();
}

int RunDesktop(const RunOptions& options, std::ostream& out, std::ostream& err) {
    const Clock::time_point launched = Clock::now();
    std::optional<ScriptParseResult> script;
    if (!options.scriptPath.empty() && !(script = LoadScript(options.scriptPath, err))) return 1;
    const GameStart start(options);
    if (!start.Refusal().empty()) {
        err << "brasklin-sim: " << start.Refusal() << '\n';
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brasklin Sim", start.Refusal().c_str(), nullptr);
        return 1;
    }
    std::unique_ptr<platform::Window> window;
    try {
        platform::WindowSettings settings;
        settings.title = Identity().windowTitle;
        settings.minimumSize = MinimumWindowSize;
        if (const auto size = ParseWindowSize(options.windowSize)) settings.size = *size;
        window = std::make_unique<platform::Window>(settings);
    } catch (const std::runtime_error& error) {
        err << "brasklin-sim: " << error.what() << " (run with --headless to play without a window)\n";
        return 1;
    }
    GameHost host(options);
    SoundDevice sound;
    host.Start();
    DesktopRunner desktop(host, *window, launched);
    int code = 0;
    if (script) {
        DesktopScriptRunner runner(host, out, desktop);
        code = RunScript(*script, options.scriptPath, runner, desktop, err);
        if (code == 0 && options.frames) runner.RunFrames(*options.frames);
    } else if (options.frames) {
        desktop.RunFrames(*options.frames);
    } else {
        desktop.RunInteractive();
    }
    if (code == 0 && !options.screenshotPath.empty()) {
        if (std::string error = desktop.Screenshot(options.screenshotPath); !error.empty()) {
            err << "brasklin-sim: " << error << '\n';
            code = 1;
        }
    }
    desktop.Close();
    return code;
}

}  // namespace app
