#pragma once
// Process-wide settings a component may ask of the engine, such as the frame rate it wants or full
// screen; the desktop loop reads them and applies them to the window.
namespace platform {

class Application {
public:
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    // 0 or less: as fast as the display allows.
    static int TargetFrameRate() { return targetFrameRate; }

    // Whether the game asks to fill the screen (F11 or the settings page); a window follows it.
    static bool WantsFullscreen() { return fullscreen; }
    static void SetFullscreen(bool on) { fullscreen = on; }
    static void ToggleFullscreen() { fullscreen = !fullscreen; }

private:
    static inline int targetFrameRate = 0;
    static inline bool fullscreen = false;
};

}  // namespace platform
