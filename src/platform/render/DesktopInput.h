#pragma once
// Turns the window's SDL events into the scene's PointerInput: the left mouse button and motion as
// the pointer (window coordinates become framebuffer pixels, origin bottom-left), the wheel, typed
// text while an input field has focus, key presses by SDL's key names, and game controllers
// (GameControllers: plugged in and out while the game runs). Losing focus or being
// minimised is an application pause, getting both back a resume; closing asks the loop to quit.
// The window follows the full screen the game asks for (Application), which F11 switches through
// PointerInput like any other key, so the settings page and the key keep one state.
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Application.h"

union SDL_Event;

namespace platform {

class GameControllers;
class PointerInput;
class Window;

class DesktopInput {
public:
    // `onPause(true)` when the game goes to the background, `onPause(false)` when it comes back.
    DesktopInput(Window& window, PointerInput& input, std::function<void(bool)> onPause);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Drains SDL's event queue; whether there was any event.
    bool PollEvents();
    void Handle(const SDL_Event& event);
    // Starts SDL's text input while a field has focus (so the IME shows), stops it otherwise.
    void SyncTextInput();
    // Switches the window to full screen or back when the game's wish changed since the last call.
    void SyncFullscreen();

    // The window was closed, or the game asked to end (Application::RequestQuit).
    bool QuitRequested() const { return quitRequested || Application::QuitRequested(); }
    bool IsPaused() const { return paused; }
    bool IsMinimized() const { return minimized; }
    const GameControllers& Controllers() const { return *controllers; }

    // A window coordinate (origin top-left, in window units) as the framebuffer pixel under it,
    // origin bottom-left, y up; a coordinate names the pixel whose centre is half a unit further.
    static glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);

private:
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    glm::vec2 ToScreen(int x, int y) const;
    void UpdatePause();

    Window& window;
    PointerInput& input;
    std::function<void(bool)> onPause;
    std::unique_ptr<GameControllers> controllers;
    glm::vec2 lastPointer{0, 0};
    bool buttonDown = false;
    bool focused = true;
    bool minimized = false;
    bool paused = false;
    bool quitRequested = false;
    bool fullscreenApplied = false;
};

}  // namespace platform
