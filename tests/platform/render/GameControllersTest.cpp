// Controllers plugged in and out while the game runs, driven through SDL's own virtual controller
// (the real GameController API, no hardware): opened as they come, closed as they go, and their
// buttons and sticks reaching the scene's pad input.
#include "platform/render/GameControllers.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/core/Scene.h"
#include "platform/widgets/PointerInput.h"

using namespace platform;

namespace {

class GameControllersTest : public ::testing::Test {
protected:
    Scene scene;
    PointerInput& input = scene.AddSystem<PointerInput>(scene);
    GameControllers controllers{input};
    std::vector<PadButton> presses;
    Subscription subscription = input.Pad().pressed.Subscribe([this](PadButton b) { presses.push_back(b); });

    void SetUp() override {
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) GTEST_SKIP() << "SDL has no game controller support here";
        scene.Load();
    }
    void TearDown() override {
        for (int index : attached) SDL_JoystickDetachVirtual(index);
        Pump();
    }
    // A virtual controller with every button and axis a standard pad has; its device index.
    int Attach() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        attached.push_back(index);
        Pump();
        return index;
    }
    void Detach(int index) {
        SDL_JoystickDetachVirtual(index);
        std::erase(attached, index);
        Pump();
    }
    SDL_Joystick* Opened(int index) { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); }
    // SDL's events to the controllers, then a frame of the scene to dispatch what they queued.
    void Pump() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) controllers.Handle(event);
        scene.Frame(1.0 / 60);
    }

    std::vector<int> attached;
};

TEST_F(GameControllersTest, AControllerPluggedInIsOpenedAndPluggedOutIsClosed) {
    EXPECT_EQ(controllers.OpenCount(), 0u);
    const int first = Attach();
    EXPECT_EQ(controllers.OpenCount(), 1u);
    Attach();
    EXPECT_EQ(controllers.OpenCount(), 2u);
    Detach(first);
    EXPECT_EQ(controllers.OpenCount(), 1u);
}

TEST_F(GameControllersTest, ButtonsBecomeThePadsPresses) {
    const int index = Attach();
    SDL_Joystick* joystick = Opened(index);
    ASSERT_NE(joystick, nullptr);
    const std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    };
    std::vector<PadButton> expected;
    for (const auto& [sdl, pad] : buttons) {
        SDL_JoystickSetVirtualButton(joystick, sdl, SDL_PRESSED);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, sdl, SDL_RELEASED);
        Pump();
        expected.push_back(pad);
    }
    EXPECT_EQ(presses, expected) << "one press each, none for a release";
}

TEST_F(GameControllersTest, SticksArriveWithYUpAndAStickHeldAsItGoesIsLetGo) {
    const int index = Attach();
    SDL_Joystick* joystick = Opened(index);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    Pump();
    EXPECT_FLOAT_EQ(input.Axis("Right Stick X"), 0.70710677f);
    EXPECT_FLOAT_EQ(input.Axis("Right Stick Y"), 0.70710677f) << "pushed away from the player is up";
    Detach(index);
    EXPECT_EQ(input.Axis("Right Stick X"), 0);
    EXPECT_EQ(input.Axis("Right Stick Y"), 0);
}

}  // namespace
