#include "platform/render/DesktopInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderScene.h"
#include "platform/core/Application.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/Window.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"

using namespace platform;

TEST(DesktopInputMappingTest, WindowPointsBecomePixelsFromTheBottomLeft) {
    struct Case {
        glm::ivec2 windowSize;
        glm::ivec2 drawableSize;
        glm::vec2 windowPoint;
        glm::vec2 screen;
    };
    // A point stands for the middle of its window unit, hence the halves. At double density (100,
    // 700) gives x = 100.5 * 2 = 201 and y = 1440 - 700.5 * 2 = 39.
    const Case cases[] = {
        {{1440, 720}, {1440, 720}, {0, 0}, {0.5f, 719.5f}},
        {{1440, 720}, {1440, 720}, {1439, 719}, {1439.5f, 0.5f}},
        {{1440, 720}, {1440, 720}, {720, 360}, {720.5f, 359.5f}},
        // A high-density screen: two framebuffer pixels per window unit.
        {{1440, 720}, {2880, 1440}, {0, 0}, {1, 1439}},
        {{1440, 720}, {2880, 1440}, {100, 700}, {201, 39}},
    };
    for (const Case& test : cases) {
        const glm::vec2 screen = DesktopInput::WindowToScreen(test.windowPoint, test.windowSize, test.drawableSize);
        EXPECT_FLOAT_EQ(screen.x, test.screen.x) << test.windowPoint.x << "," << test.windowPoint.y;
        EXPECT_FLOAT_EQ(screen.y, test.screen.y) << test.windowPoint.x << "," << test.windowPoint.y;
    }
}

// From the mouse to the canvas, as a press is resolved: a 4:3 window's canvas takes its shape
// (2160 x 1620), a square one keeps 5:4 with bars above and below, a 3:1 one 2:1 with bars beside.
TEST(DesktopInputMappingTest, WindowPointsLandOnTheRightCanvasPoint) {
    struct Case {
        glm::ivec2 window;
        glm::vec2 windowPoint;
        glm::vec2 canvas;
    };
    const Case cases[] = {
        {{1440, 720}, {0, 719}, {0.75f, 0.75f}},      {{1440, 720}, {719.5f, 359.5f}, {1080, 540}},
        {{1200, 900}, {599.5f, 449.5f}, {1080, 810}}, {{1200, 900}, {0, 150}, {0.9f, 1349.1f}},
        {{1200, 900}, {600, 0}, {1080.9f, 1619.1f}},  // the top-left pixel: the canvas's top edge
        {{900, 900}, {450, 50}, {1081.2f, 1822.8f}},  // in the bar above the canvas
        {{900, 900}, {0, 809}, {1.2f, 1.2f}},         // the canvas's bottom-left corner
        {{1800, 600}, {300, 599}, {0.9f, 0.9f}},
    };
    Scene scene;
    PointerInput input(scene);
    for (const Case& test : cases) {
        input.SetScreenSize(glm::vec2(test.window));
        const glm::vec2 canvas =
            input.ScreenToCanvas(DesktopInput::WindowToScreen(test.windowPoint, test.window, test.window));
        EXPECT_NEAR(canvas.x, test.canvas.x, 0.01) << test.window.x << "x" << test.window.y;
        EXPECT_NEAR(canvas.y, test.canvas.y, 0.01) << test.window.x << "x" << test.window.y;
    }
}

class DesktopInputTest : public rendertest::RenderScene {
protected:
    PointerInput& input = scene.AddSystem<PointerInput>(scene);
    std::vector<bool> pauses;
    // Declared last so that it is destroyed first, while the input it uses and the list its
    // callback writes to still exist.
    std::unique_ptr<DesktopInput> desktop;

    void SetUp() override {
        RenderScene::SetUp();
        // At this size a window unit is exactly 1.5 canvas units, which the points in the tests
        // rely on.
        window->SetSize({1440, 720});
        desktop = std::make_unique<DesktopInput>(*window, input, [this](bool paused) { pauses.push_back(paused); });
    }
    // Builds a left-button event. The name hides the widget class inside this fixture, so the
    // tests write platform::Button for the component.
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event WindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
    static SDL_Event Typed(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copies at most what the event's fixed buffer holds and ends it with a zero, so long text
        // would be cut.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        return event;
    }
    void Frame() { scene.Frame(1.0 / 60); }
};

TEST_F(DesktopInputTest, AClickOnTheWindowPressesTheButtonUnderIt) {
    GameObject& buy = Panel(canvas, "Buy", {100, 100, 200, 80}, Color::White());
    int clicks = 0;
    buy.AddComponent<platform::Button>().onClick.AddListener([&] { ++clicks; });
    scene.Load();
    // Canvas (200, 140) is window (133, 626) at 1440 x 720.
    desktop->Handle(Button(SDL_MOUSEBUTTONDOWN, 133, 626));
    // Press and release arrive before the same frame and must still count as one click.
    desktop->Handle(Button(SDL_MOUSEBUTTONUP, 133, 626));
    Frame();
    EXPECT_EQ(clicks, 1);
    // The same point lower down the window is below the button.
    desktop->Handle(Button(SDL_MOUSEBUTTONDOWN, 133, 710));
    // Canvas y is (720 - 710.5) * 1.5 = 14.25, while the button starts at 100.
    desktop->Handle(Button(SDL_MOUSEBUTTONUP, 133, 710));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopInputTest, OtherMouseButtonsAreNotThePointer) {
    scene.Load();
    SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    desktop->Handle(right);
    EXPECT_FALSE(input.HasPendingInput());
}

TEST_F(DesktopInputTest, TypedTextReachesOnlyAFocusedField) {
    GameObject& fieldObject = Panel(canvas, "Code", {100, 100, 400, 80}, Color::White());
    auto& field = fieldObject.AddComponent<InputField>();
    scene.Load();
    // With no field focused the text is dropped at once and not kept for a field focused later.
    desktop->Handle(Typed("lost"));
    EXPECT_FALSE(input.HasPendingInput());
    input.Focus(field);
    // Starts SDL's text input because a field now has focus; the same call stops it further down,
    // once the focus is gone.
    desktop->SyncTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    desktop->Handle(Typed("Промо"));
    Frame();
    EXPECT_EQ(field.GetText(), "Промо");
    desktop->Handle(Key(SDLK_BACKSPACE));
    // A held backspace repeats, unlike the keys reported by name. Two presses remove two letters,
    // not two bytes, though each of these letters takes two bytes in UTF-8.
    desktop->Handle(Key(SDLK_BACKSPACE, true));
    Frame();
    EXPECT_EQ(field.GetText(), "Про");
    // Return ends the editing and gives up the focus.
    desktop->Handle(Key(SDLK_RETURN));
    Frame();
    EXPECT_EQ(input.FocusedField(), nullptr);
    desktop->SyncTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopInputTest, KeysArriveBySdlNameAndHeldKeysCountOnce) {
    scene.Load();
    std::vector<std::string> keys;
    auto subscription = input.keyPressed.Subscribe([&](const std::string& name) { keys.push_back(name); });
    desktop->Handle(Key(SDLK_ESCAPE));
    desktop->Handle(Key(SDLK_t));
    desktop->Handle(Key(SDLK_t, true));
    desktop->Handle(Key(SDLK_RETURN));
    Frame();
    // The repeated T is missing and the order of the presses is kept. Letters are reported in
    // upper case.
    EXPECT_EQ(keys, (std::vector<std::string>{"Escape", "T", "Return"}));
    // No key-up was sent, so the key still counts as held, and the lookup accepts lower case.
    EXPECT_TRUE(input.KeyDown("t"));
}

TEST_F(DesktopInputTest, FocusLossAndMinimisingAreOnePauseUntilBothAreBack) {
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The second reason to pause arrives while already paused, so the callback is not called
    // again.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    // The window is back but still without focus, so the pause must last.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Gaining focus when never paused does not resume.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(pauses.size(), 2u);
    EXPECT_FALSE(desktop->IsPaused());
}

TEST_F(DesktopInputTest, LosingFocusMidPressReleasesThePointer) {
    scene.Load();
    desktop->Handle(Button(SDL_MOUSEBUTTONDOWN, 300, 300));
    Frame();
    EXPECT_TRUE(input.IsPointerDown());
    // No mouse-up is sent: the loss of focus alone has to end the press, or the pointer would stay
    // down.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(desktop->QuitRequested());
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(desktop->QuitRequested());
}

TEST_F(DesktopInputTest, TheGameAskingToEndStopsTheLoopAsClosingDoes) {
    EXPECT_FALSE(desktop->QuitRequested());
    Application::RequestQuit();
    EXPECT_TRUE(desktop->QuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(desktop->QuitRequested());
}

namespace {

// Stands in for a scrollable widget by keeping the deltas it receives, in order.
struct WheelRecorder : ComponentOf<WheelRecorder>, IScrollHandler {
    std::vector<glm::vec2> deltas;
    void OnScroll(const PointerEventData& event) override { deltas.push_back(event.scrollDelta); }
};

}  // namespace

TEST_F(DesktopInputTest, TheWheelScrollsWhatIsUnderThePointer) {
    GameObject& list = Panel(canvas, "List", {0, 0, 1080, 1080}, Color::White());
    auto& recorder = list.AddComponent<WheelRecorder>();
    scene.Load();
    // The wheel events carry no position here, so the motion decides which object gets them.
    // Window (300, 359) is canvas (450.75, 540.75), inside the list.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 359;
    desktop->Handle(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in; the whole-number one stays 0.
    wheel.wheel.preciseY = 1;
    desktop->Handle(wheel);
    // A "natural scrolling" touchpad reports the other way round.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    desktop->Handle(wheel);
    Frame();
    EXPECT_NEAR(input.PointerPosition().x, 300.5f, 1e-3);
    EXPECT_NEAR(input.PointerPosition().y, 360.5f, 1e-3);
    // Two wheel events in one frame arrive separately; added together they would cancel out.
    EXPECT_EQ(recorder.deltas, (std::vector<glm::vec2>{{0, 1}, {0, -1}}));
    // Over the right half, nothing takes the wheel.
    motion.motion.x = 1000;
    // Canvas x is 1000.5 * 1.5 = 1500.75, past the list's right edge at 1080.
    desktop->Handle(motion);
    desktop->Handle(wheel);
    Frame();
    EXPECT_EQ(recorder.deltas.size(), 2u);
}

TEST_F(DesktopInputTest, F11SwitchesFullscreenAndBack) {
    // The wish for full screen is static and outlives a test, so it is set to a known value first.
    Application::SetFullscreen(false);
    scene.Load();
    ASSERT_FALSE(window->IsFullscreen());
    // Follows the order of a real frame: the key is queued, the frame changes the wish, and the
    // sync then applies it to the window.
    auto press = [&](bool repeat) {
        desktop->Handle(Key(SDLK_F11, repeat));
        Frame();
        desktop->SyncFullscreen();
    };
    press(false);
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_TRUE(Application::WantsFullscreen());
    press(true);  // held down: no second switch
    EXPECT_TRUE(window->IsFullscreen());
    press(false);
    EXPECT_FALSE(window->IsFullscreen());
}

// Full screen and back with nothing but SDL's own queue (the offscreen driver, no X server): after
// each switch the picture's size is the window's drawable size as it is then, and a click at a
// control's centre, in the window's own coordinates at that size, presses that control alone.
TEST_F(DesktopInputTest, FullScreenBothWaysBySdlEventsKeepsTheSizeAndTheClicksOnTheirControls) {
    struct Control {
        Rect at;
        int clicks = 0;
    };
    std::vector<Control> controls{{{80, 880, 240, 120}}, {{1840, 80, 240, 120}}, {{960, 480, 240, 120}}};
    for (size_t i = 0; i < controls.size(); ++i) {
        GameObject& panel = Panel(canvas, "Control" + std::to_string(i), controls[i].at, Color::White());
        int* clicks = &controls[i].clicks;
        panel.AddComponent<platform::Button>().onClick.AddListener([clicks] { ++*clicks; });
    }
    Application::SetFullscreen(false);
    scene.Load();
    desktop->SyncFullscreen();
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    auto pumpFrame = [&] {
        desktop->PollEvents();
        Frame();
        desktop->SyncFullscreen();
        desktop->PollEvents();  // the window's own size events after a switch
    };
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    const glm::ivec2 windowed{1440, 720}, screen{display.w, display.h};
    ASSERT_NE(windowed, screen) << "the display must differ from the window to tell them apart";
    for (const bool full : {true, false, true, false}) {
        SCOPED_TRACE(full ? "full screen" : "windowed");
        push(Key(SDLK_F11));
        pumpFrame();
        ASSERT_EQ(window->IsFullscreen(), full);
        const glm::ivec2 drawable = window->DrawableSize();
        EXPECT_EQ(drawable, full ? screen : windowed);
        EXPECT_EQ(window->Size(), drawable) << "the offscreen driver has one pixel per window unit";
        const CanvasFit fit = CanvasFit::For(glm::vec2(drawable), scene.Space().Size());
        for (size_t i = 0; i < controls.size(); ++i) {
            const glm::vec2 pixel = fit.ToPixels(controls[i].at.Center());
            const int x = static_cast<int>(pixel.x), y = static_cast<int>(static_cast<float>(drawable.y) - pixel.y);
            const int before = controls[i].clicks;
            push(Button(SDL_MOUSEBUTTONDOWN, x, y));
            push(Button(SDL_MOUSEBUTTONUP, x, y));
            pumpFrame();
            EXPECT_EQ(controls[i].clicks, before + 1) << "control " << i << " at window " << x << ", " << y;
        }
    }
    int total = 0;
    for (const Control& control : controls) total += control.clicks;
    EXPECT_EQ(total, 4 * static_cast<int>(controls.size())) << "no click pressed a neighbour";
}

// The settings page asks for full screen without a key; the window follows once, and a window the
// game did not ask to change is left alone.
TEST_F(DesktopInputTest, TheWindowFollowsTheFullscreenTheGameAsksFor) {
    Application::SetFullscreen(false);
    scene.Load();
    // Nothing new was asked for, so the window stays as it is.
    desktop->SyncFullscreen();
    EXPECT_FALSE(window->IsFullscreen());
    Application::SetFullscreen(true);
    desktop->SyncFullscreen();
    EXPECT_TRUE(window->IsFullscreen());
    Application::SetFullscreen(false);
    desktop->SyncFullscreen();
    EXPECT_FALSE(window->IsFullscreen());
    window->SetFullscreen(true);  // as the window manager might
    // The wish is still windowed and has not changed since the last sync. Comparing it with the
    // window's actual state would switch full screen off here.
    desktop->SyncFullscreen();
    EXPECT_TRUE(window->IsFullscreen());
    window->SetFullscreen(false);
}
