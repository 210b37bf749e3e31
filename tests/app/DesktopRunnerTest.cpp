#include "app/DesktopRunner.h"
#include "app/WindowSize.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>

#include <fstream>
#include <sstream>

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
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(DesktopRunnerTest, ClosingTheWindowPausesWhichSavesThenQuits) {
    platform::Window window;
    app::GameHost host(Options());
    host.Start();
    app::DesktopRunner desktop(host, window);
    desktop.RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    desktop.RunInteractive();
    EXPECT_TRUE(desktop.QuitRequested());
    desktop.Close();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(DesktopRunnerTest, LosingFocusIsAnApplicationPause) {
    platform::Window window;
    app::GameHost host(Options());
    host.Start();
    app::DesktopRunner desktop(host, window);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = window.Id();
    SDL_PushEvent(&focus);
    desktop.RunFrames(1);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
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
