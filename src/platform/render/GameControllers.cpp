#include "platform/render/GameControllers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/widgets/PadButton.h"
#include "platform/widgets/PointerInput.h"

namespace platform {

namespace {

std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return std::nullopt;
    }
}

// SDL's axes run from -32768 to 32767 with y down; the scene's from -1 to 1 with y up.
float AxisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

GameControllers::GameControllers(PointerInput& input) : input(input) {
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) Log::Warning(std::string("No game controllers: ") + SDL_GetError());
}

GameControllers::~GameControllers() {
    controllers.clear();
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (!controllers.contains(event.cbutton.which)) return true;
            if (const auto button = PadButtonOf(event.cbutton.button)) input.QueuePadButton(*button);
            return true;
        case SDL_CONTROLLERAXISMOTION: MoveAxis(event.caxis.which, event.caxis.axis, event.caxis.value); return true;
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMAPPED: return true;
        default: return false;
    }
}

void GameControllers::Open(int deviceIndex) {
    if (!started) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL reports a controller present at start once more if it was opened before its event came.
    if (id < 0 || controllers.contains(id)) return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) {
        Log::Warning(std::string("Cannot open a game controller: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(device);
    Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    controllers.emplace(id, Controller{std::unique_ptr<SDL_GameController, CloseController>(device), {}});
}

void GameControllers::Close(SDL_JoystickID id) {
    const auto found = controllers.find(id);
    if (found == controllers.end()) return;
    // A stick held as the controller went would otherwise stay held: the list would scroll on.
    if (found->second.sticks[0] != glm::vec2{0, 0}) input.QueuePadStick(PadStick::Left, {0, 0});
    if (found->second.sticks[1] != glm::vec2{0, 0}) input.QueuePadStick(PadStick::Right, {0, 0});
    controllers.erase(found);
    Log::Info("Game controller disconnected");
}

void GameControllers::MoveAxis(SDL_JoystickID id, Uint8 axis, Sint16 value) {
    const auto found = controllers.find(id);
    if (found == controllers.end()) return;
    const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    const bool right = axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    if (!left && !right) return;
    glm::vec2& stick = found->second.sticks[left ? 0 : 1];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX)
        stick.x = AxisValue(value);
    else
        stick.y = -AxisValue(value);
    input.QueuePadStick(left ? PadStick::Left : PadStick::Right, stick);
}

}  // namespace platform
