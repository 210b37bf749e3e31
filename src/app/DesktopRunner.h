#pragma once
// The desktop game: a GameHost in a window, drawn by the renderer each frame, fed by the mouse and
// keyboard, heard through the sound device. Interactive play uses real frame times (clamped) at up
// to the frame rate the game asked for (Application::TargetFrameRate); runs with --frames or --script take the headless
// runner's fixed step, so a scripted run draws the same frames every time. Closing the window pauses (which saves),
// runs the quit hooks, and ends the run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/GameHost.h"
#include "platform/render/DesktopInput.h"
#include "platform/render/Renderer.h"

namespace platform {
class PointerInput;
class Window;
}  // namespace platform

namespace app {

int RunDesktop(const RunOptions& options, std::ostream& out, std::ostream& err);

class DesktopRunner {
public:
    static constexpr double MaxFrameSeconds = 0.1;
    // What the window keeps of pictures in memory besides their textures: a few screens' worth.
    // Pictures past it are made again when next needed (they come out the same every time).
    static constexpr size_t PictureBudgetBytes = size_t{64} << 20;
    // What the pictures' textures may weigh together (the software driver keeps them in memory too);
    // those drawn in the last frame always stay, the least recently drawn go first.
    static constexpr size_t TextureBudgetBytes = size_t{160} << 20;
    // The shortest frame interactive play allows at the frame rate the game asked for; 0 when it
    // asked for none (then only vsync paces the loop).
    static double FrameSecondsFor(int framesPerSecond);

    // The host's scene must be built (Start) before. `launched`: when the run began, for the log
    // line that tells how long the first frame took.
    DesktopRunner(GameHost& host, platform::Window& window,
                  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now());
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;
    ~DesktopRunner();

    // Whether a frame is drawn when it would look as the one the window shows.
    enum class Redraw { Always, WhenChanged };
    // One frame: window events, the game's frame of `seconds`, drawing and presenting it. With
    // WhenChanged, a frame with no window event that would show what the window already shows is
    // not drawn: the game goes on (timers, routines), the driver rests.
    void Step(double seconds, Redraw redraw = Redraw::Always);
    // Fixed steps, drawn, as scripted runs take them; stops early when the window is closed.
    void RunFrames(int64_t count);
    // Steps at real time until the window is closed, drawing only frames that change something.
    void RunInteractive();
    // Frames drawn and presented so far.
    int64_t FramesDrawn() const { return framesDrawn; }
    bool QuitRequested() const { return desktopInput.QuitRequested(); }
    // Draws the scene as it stands (what the last frame showed) and writes it as a PNG at the
    // window's pixel size; returns an error text, empty on success.
    std::string Screenshot(const std::string& path);
    // The application pause (unless focus loss already paused), then the quit hooks.
    void Close();

private:
    GameHost& host;
    platform::Window& window;
    platform::Renderer renderer;
    platform::DesktopInput desktopInput;
    std::chrono::steady_clock::time_point launched;
    bool firstFrameShown = false;
    int64_t framesDrawn = 0;
    // What the window shows, as the renderer's survey summed it up when it was drawn.
    std::optional<platform::FrameSurvey> shown;
};

}  // namespace app
