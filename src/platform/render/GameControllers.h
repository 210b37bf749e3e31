#pragma once
// The game controllers plugged in, opened through SDL's GameController API as they arrive (SDL
// reports those present at start as arriving too) and closed as they go, and their events turned
// into the scene's pad input: buttons as PadButton presses, each stick's two axes as one position
// (x right, y up, -1 to 1). Triggers and the buttons the game has no name for are left alone.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>

#include <glm/vec2.hpp>

namespace platform {

class PointerInput;

class GameControllers {
public:
    // Starts SDL's game controller part; without it (no joystick support) no controller opens.
    explicit GameControllers(PointerInput& input);
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Whether the event was a game controller's; it has then been handled.
    bool Handle(const SDL_Event& event);
    size_t OpenCount() const { return controllers.size(); }

private:
    struct CloseController {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };
    struct Controller {
        std::unique_ptr<SDL_GameController, CloseController> device;
        std::array<glm::vec2, 2> sticks{glm::vec2{0, 0}, glm::vec2{0, 0}};
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void MoveAxis(SDL_JoystickID id, Uint8 axis, Sint16 value);

    PointerInput& input;
    bool started = false;
    std::map<SDL_JoystickID, Controller> controllers;
};

}  // namespace platform
