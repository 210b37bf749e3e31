#pragma once
// The desktop window and its OpenGL 3.3 core context (through libepoxy), vsync on where the driver
// offers it; full screen is fullscreen-desktop (DesktopInput switches it as the game asks). The first window starts
// SDL's video for the rest of the process. Works on X11 and on SDL's offscreen driver, where tests draw without a
// display.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/FrameFence.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1440, 720};
    glm::ivec2 minimumSize{960, 480};
    bool vsync = true;
};

class Window {
public:
    // Throws std::runtime_error naming SDL's reason when no window or GL 3.3 context can be made.
    explicit Window(const WindowSettings& settings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The window's size in window coordinates (what mouse events use).
    glm::ivec2 Size() const;
    // The framebuffer's size in pixels; larger than Size() on high-density screens.
    glm::ivec2 DrawableSize() const;
    void SetSize(glm::ivec2 size);

    bool IsFullscreen() const;
    // Leaving full screen gives the window back the size it had before, set anew: without a window
    // manager X may not report the restored size, and SDL would go on giving the full-screen size
    // as the window's and the framebuffer's, so the picture would be laid out for a screen the
    // window no longer covers and taps would land elsewhere.
    void SetFullscreen(bool on);

    void MakeCurrent();
    // Shows the frame drawn, with at most one frame still being drawn by the driver after it.
    void Swap();
    uint32_t Id() const;
    SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    glm::ivec2 windowedSize{0, 0};
    FrameFence frames;
};

}  // namespace platform
