#include "app/DesktopRunner.h"
#include "app/WindowSize.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "catalogue/PlayerData.h"
#include "platform/core/Application.h"
#include "platform/render/Window.h"
#include "support/TempDir.h"

namespace {

class DesktopRunnerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::ostringstream out, err;

    app::RunOptions Options() const {
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.dataDir = (dir / "data").string();
        options.seed = 5;
        return options;
    }
    int RunScript(const std::string& script, app::RunOptions options) {
        std::ofstream(dir / "run.script") << script;
        options.scriptPath = (dir / "run.script").string();
        return app::RunDesktop(options, out, err);
    }
    std::filesystem::path SaveFile() const { return dir / "data" / "saves.quillmont"; }
    // The pixels of a PNG, or empty when it cannot be read.
    static std::vector<unsigned char> Pixels(const std::filesystem::path& path, int& width, int& height) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!data) return {};
        std::vector<unsigned char> pixels(data, data + static_cast<size_t>(width) * height * 4);
        stbi_image_free(data);
        return pixels;
    }
};

}  // namespace

TEST_F(DesktopRunnerTest, FramesAndAScreenshotOfTheLastOne) {
    app::RunOptions options = Options();
    options.frames = 3;
    options.screenshotPath = (dir / "last.png").string();
    ASSERT_EQ(app::RunDesktop(options, out, err), 0) << err.str();
    int width = 0, height = 0;
    const auto pixels = Pixels(dir / "last.png", width, height);
    ASSERT_FALSE(pixels.empty());
    // No windowSize was given, so this is the size a run takes by default.
    EXPECT_EQ(width, 1440);
    EXPECT_EQ(height, 720);
    // Something of the scene is drawn: not one flat colour.
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), pixels[0]), static_cast<long>(pixels.size()));
    // Ending the run is the application pause, which saves.
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(DesktopRunnerTest, ScriptCommandsRunAndScreenshotsShowWhatTheyChanged) {
    const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
    const int code = RunScript("frames 2\nscreenshot " + before + "\ntap Canvas/TabBar/Account\nscreenshot " + after +
                                   "\ndump Canvas/Pages/Account/Progress/Level\n",
                               Options());
    ASSERT_EQ(code, 0) << err.str();
    int width = 0, height = 0;
    const auto first = Pixels(before, width, height);
    const auto second = Pixels(after, width, height);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // Commands other than screenshot are the headless runner's own.
    EXPECT_NE(out.str().find("\"Level\""), std::string::npos) << out.str();
}

TEST_F(DesktopRunnerTest, AFailedScreenshotStopsTheScriptAtItsLine) {
    const int code = RunScript("frames 1\nscreenshot " + (dir / "missing" / "x.png").string() + "\n", Options());
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("line 2: cannot write"), std::string::npos) << err.str();
}

TEST_F(DesktopRunnerTest, ABadScriptFailsBeforeAWindowOpens) {
    EXPECT_EQ(RunScript("frames many\n", Options()), 1);
    EXPECT_NE(err.str().find("line 1"), std::string::npos) << err.str();
    // A run that reaches its end pauses and saves, so the missing file shows that this one stopped
    // earlier.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Closing the window and losing focus both reach the game as an application pause, which saves; only
// closing ends the run.
TEST_F(DesktopRunnerTest, ClosingTheWindowOrLosingFocusPausesWhichSavesAndOnlyClosingQuits) {
    struct Case {
        const char* what;
        Uint32 type;
        Uint8 windowEvent;
        bool quits;
    };
    const Case cases[] = {
        {"closing the window", SDL_QUIT, 0, true},
        {"losing focus", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(SaveFile());
        platform::Window window;
        app::GameHost host(Options());
        host.Start();
        app::DesktopRunner desktop(host, window);
        desktop.RunFrames(2);
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << c.what;
        SDL_Event event{};
        event.type = c.type;
        event.window.event = c.windowEvent;
        if (c.type == SDL_WINDOWEVENT) event.window.windowID = window.Id();
        SDL_PushEvent(&event);
        if (c.quits)
            desktop.RunInteractive();
        else
            desktop.RunFrames(1);
        EXPECT_EQ(desktop.QuitRequested(), c.quits) << c.what;
        // Closing saves as the window closes; a lost focus hands the save to its writer thread.
        if (c.quits) desktop.Close();
        if (!c.quits) {
            ASSERT_NE(PlayerData::instance, nullptr);
            PlayerData::instance->WaitForSaves();
        }
        EXPECT_TRUE(std::filesystem::exists(SaveFile())) << c.what;
    }
}

TEST_F(DesktopRunnerTest, InteractivePlayIsPacedAtTheFrameRateTheGameAskedFor) {
    platform::Application::SetTargetFrameRate(0);
    app::GameHost host(Options());
    host.Start();
    ASSERT_EQ(platform::Application::TargetFrameRate(), 60) << "the account asks for 60 frames a second";
    EXPECT_DOUBLE_EQ(app::DesktopRunner::FrameSecondsFor(platform::Application::TargetFrameRate()), 1.0 / 60);
    EXPECT_DOUBLE_EQ(app::DesktopRunner::FrameSecondsFor(30), 1.0 / 30);
    EXPECT_EQ(app::DesktopRunner::FrameSecondsFor(0), 0.0) << "no request: vsync alone paces the loop";
    EXPECT_EQ(app::DesktopRunner::FrameSecondsFor(-1), 0.0);
}

TEST(WindowSizeOption, ReadsOnlySizesTheWindowCanTake) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"1920x1080", true},   {"960X480", true},      {"2560x1080", true},      {"959x480", false},
                          {"960x479", false},    {"1920*1080", false},   {"x1080", false},         {"1920x", false},
                          {"-1920x1080", false}, {"1920x1080x2", false}, {"99999999x1080", false}, {"", false},
                          {"16385x1080", false}, {" 1920x1080", false}};
    for (const Case& c : cases) EXPECT_EQ(app::ParseWindowSize(c.text).has_value(), c.valid) << c.text;
    EXPECT_EQ(*app::ParseWindowSize("2560x1080"), glm::ivec2(2560, 1080));
}

// At every shape the backdrop and the two bars reach the window's edges: no pixel of any corner or
// edge midpoint is the black of an empty letterbox.
TEST_F(DesktopRunnerTest, BackgroundsFillWindowsOfEveryShape) {
    for (const char* size : {"960x480", "1920x1080", "2560x1080", "1440x1080"}) {
        app::RunOptions options = Options();
        options.frames = 2;
        options.windowSize = size;
        options.screenshotPath = (dir / (std::string(size) + ".png")).string();
        ASSERT_EQ(app::RunDesktop(options, out, err), 0) << size << ": " << err.str();
        int width = 0, height = 0;
        const auto pixels = Pixels(options.screenshotPath, width, height);
        ASSERT_EQ(glm::ivec2(width, height), *app::ParseWindowSize(size)) << size;
        for (const glm::ivec2 at : {glm::ivec2{0, 0},
                                    {width - 1, 0},
                                    {0, height - 1},
                                    {width - 1, height - 1},
                                    {width / 2, 0},
                                    {width / 2, height - 1},
                                    {0, height / 2},
                                    {width - 1, height / 2}}) {
            const unsigned char* pixel = &pixels[(static_cast<size_t>(at.y) * width + at.x) * 4];
            EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 30) << size << " at " << at.x << "," << at.y;
        }
    }
}

// Interactive frames that would show what the window shows are not drawn: once the start page has
// settled (its pictures in), steps draw nothing, a window event wakes a frame, and a visible change
// is drawn. Frames asked for by a script are all drawn.
TEST_F(DesktopRunnerTest, AStillPageIsNotDrawnAgainUntilAnEventOrAChangeWakesIt) {
    platform::Window window;
    app::GameHost host(Options());
    host.Start();
    app::DesktopRunner desktop(host, window);
    constexpr double Frame = 1.0 / 60;
    const auto settle = [&] {
        // Pictures come from workers: step until a frame is skipped, for as long as that takes.
        for (int64_t before = -1; before != desktop.FramesDrawn();) {
            before = desktop.FramesDrawn();
            desktop.Step(Frame, app::DesktopRunner::Redraw::WhenChanged);
            if (before != desktop.FramesDrawn()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // Half a second of stillness. Something the game itself changes in that time (an ad coming in
    // on a loaded machine lights its button) is drawn, rightly: then it settles and looks again.
    int64_t settled = 0;
    for (int look = 0; look < 3; ++look) {
        settle();
        settled = desktop.FramesDrawn();
        for (int i = 0; i < 30; ++i) desktop.Step(Frame, app::DesktopRunner::Redraw::WhenChanged);
        if (desktop.FramesDrawn() == settled) break;
    }
    EXPECT_EQ(desktop.FramesDrawn(), settled) << "nothing moves, nothing is drawn";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window.Id();
    motion.motion.x = 5;
    motion.motion.y = 5;
    SDL_PushEvent(&motion);
    desktop.Step(Frame, app::DesktopRunner::Redraw::WhenChanged);
    EXPECT_EQ(desktop.FramesDrawn(), settled + 1) << "an event wakes a frame";
    settle();

    platform::GameObject* tabBar = host.GetScene().Find("Canvas/TabBar");
    ASSERT_NE(tabBar, nullptr);
    const int64_t beforeChange = desktop.FramesDrawn();
    tabBar->SetActive(false);
    desktop.Step(Frame, app::DesktopRunner::Redraw::WhenChanged);
    EXPECT_EQ(desktop.FramesDrawn(), beforeChange + 1) << "a visible change is drawn";

    const int64_t beforeScript = desktop.FramesDrawn();
    desktop.RunFrames(3);
    EXPECT_EQ(desktop.FramesDrawn(), beforeScript + 3) << "a script's frames are all drawn";
}
