#pragma once
// Process-wide settings a component may ask of the engine, such as the frame rate it wants, full
// screen or the end of the run; the desktop loop reads them and applies them to the window.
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

    // The game asks to end the run, as closing the window does: the loop stops after this frame
    // and the game pauses and saves as on any quit. A new game in the process starts without it.
    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }
    static void ClearQuitRequest() { quitRequested = false; }

private:
    static inline int targetFrameRate = 0;
    static inline bool fullscreen = false;
    static inline bool quitRequested = false;
};

}  // namespace platform
