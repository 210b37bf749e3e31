#include "platform/render/DesktopInput.h"

#include <SDL.h>

#include <glm/common.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/GameControllers.h"
#include "platform/render/Window.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"

namespace platform {

DesktopInput::DesktopInput(Window& window, PointerInput& input, std::function<void(bool)> onPause)
    : window(window), input(input), onPause(std::move(onPause)), controllers(std::make_unique<GameControllers>(input)) {
    // SDL starts with text input on; only a focused field should get typed characters.
    SDL_StopTextInput();
    input.SetScreenSize(glm::vec2(window.DrawableSize()));
    fullscreenApplied = window.IsFullscreen();
}

DesktopInput::~DesktopInput() = default;

glm::vec2 DesktopInput::WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return {0, 0};
    const glm::vec2 density = glm::vec2(drawableSize) / glm::vec2(windowSize);
    // With a 1080 x 540 window and a 2160 x 1080 drawable, point (10, 20) becomes (10.5, 20.5) · 2
    // = (21, 41), and flipping y gives (21, 1039).
    const glm::vec2 pixel = (windowPoint + 0.5f) * density;
    return {pixel.x, static_cast<float>(drawableSize.y) - pixel.y};
}

glm::vec2 DesktopInput::ToScreen(int x, int y) const {
    return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, window.Size(), window.DrawableSize());
}

bool DesktopInput::PollEvents() {
    input.SetScreenSize(glm::vec2(window.DrawableSize()));
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        any = true;
    }
    return any;
}

void DesktopInput::Handle(const SDL_Event& event) {
    if (controllers->Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT: quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            lastPointer = ToScreen(event.button.x, event.button.y);
            buttonDown = true;
            input.QueuePointerDown(lastPointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !buttonDown) break;
            lastPointer = ToScreen(event.button.x, event.button.y);
            buttonDown = false;
            input.QueuePointerUp(lastPointer);
            break;
        case SDL_MOUSEMOTION:
            lastPointer = ToScreen(event.motion.x, event.motion.y);
            input.QueuePointerMove(lastPointer);
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.QueueWheel(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip, lastPointer);
            break;
        }
        case SDL_TEXTINPUT:
            if (input.FocusedField()) input.QueueText(event.text.text);
            break;
        case SDL_KEYDOWN: HandleKey(event); break;
        default: break;
    }
}

void DesktopInput::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Holding Backspace keeps deleting; any other held key counts once.
    if (event.key.repeat && key != SDLK_BACKSPACE) return;
    // Shift+Tab is its own key to the game: the focus goes backwards.
    if (key == SDLK_TAB && (event.key.keysym.mod & KMOD_SHIFT)) {
        input.QueueKey("Shift+Tab");
        return;
    }
    const char* name = SDL_GetKeyName(key);
    if (name && *name) input.QueueKey(name);
}

void DesktopInput::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quitRequested = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: input.SetScreenSize(glm::vec2(window.DrawableSize())); break;
        case SDL_WINDOWEVENT_LEAVE: input.QueuePointerLeave(); return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            // The release would go to another window: end the gesture here instead of leaving it held.
            if (buttonDown) {
                buttonDown = false;
                input.QueuePointerUp(lastPointer);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
        default: return;
    }
    UpdatePause();
}

void DesktopInput::UpdatePause() {
    const bool shouldPause = !focused || minimized;
    // Losing focus and then being minimised pauses once; restoring without focus stays paused
    // until focus returns too. The flag is set before the callback, so IsPaused already agrees
    // inside it.
    if (shouldPause == paused) return;
    paused = shouldPause;
    if (onPause) onPause(paused);
}

void DesktopInput::SyncFullscreen() {
    const bool wanted = Application::WantsFullscreen();
    if (wanted == fullscreenApplied) return;
    // Remembers the wish itself, so one change of it makes one SetFullscreen call.
    fullscreenApplied = wanted;
    window.SetFullscreen(wanted);
}

void DesktopInput::SyncTextInput() {
    const InputField* field = input.FocusedField();
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (!field && active) SDL_StopTextInput();
    if (!field || active) return;
    // Tell the IME where the field is, in window coordinates (origin top-left).
    const Rect area = field->Object().WorldRect();
    const glm::vec2 low = input.CanvasToScreen({area.x, area.y});
    const glm::vec2 high = input.CanvasToScreen({area.x + area.width, area.y + area.height});
    const glm::vec2 density = glm::vec2(window.DrawableSize()) / glm::max(glm::vec2(window.Size()), glm::vec2(1));
    // SDL measures y from the top, so the rectangle starts at the field's upper edge: with a
    // drawable 1080 pixels high, density 2 and high.y = 300, y is (1080 - 300) / 2 = 390.
    SDL_Rect rect{static_cast<int>(low.x / density.x), static_cast<int>((window.DrawableSize().y - high.y) / density.y),
                  static_cast<int>((high.x - low.x) / density.x), static_cast<int>((high.y - low.y) / density.y)};
    // Set before starting, so the IME knows the place when it opens.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace platform
