/*
 * Checks that the T key saves a picture named after the local time, and that other keys, typing
 * into a field and the lack of a screen save nothing. The fixture runs on its own services with a
 * fixed clock and a temporary directory. A test that expects pictures calls InstallScreen first,
 * whose writer stores a running number in place of an image, so a file's text tells which shot
 * wrote it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "support/TempDir.h"
#include "ui/ScreenshotHelper.h"

namespace {

struct ScreenshotHelperTest : ::testing::Test {
    // Declared before services, whose settings point into it, and therefore also destroyed after
    // them.
    testsupport::TempDir dir;
    platform::Services services{Settings(dir.Path())};
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    ScreenshotHelper& helper = scene.CreateObject("Canvas").AddComponent<ScreenshotHelper>();
    int shots = 0;

    static platform::ServicesSettings Settings(const std::filesystem::path& path) {
        platform::ServicesSettings settings;
        settings.dataDir = path / "data";
        settings.headless = true;
        settings.offline = true;
        return settings;
    }
    void SetUp() override {
        platform::Services::Install(&services);
        // 2024-05-01 09:04:07 UTC, shown at UTC+3.
        services.clock.SetFixed(*platform::Clock::FromCivilUtc({2024, 5, 1, 9, 4, 7}));
        // 180 minutes turn 09:04:07 into 12:04:07. A file name built from UTC would read 090407
        // and fail the tests.
        services.clock.SetUtcOffset(std::chrono::minutes(180));
        // Nothing in the fixture creates these two levels, so the helper has to make both.
        helper.pathtofolder = dir.Path() / "Pictures" / "Brasklin";
        scene.Load();
        // Drops what was logged during the setup, so the searches find only lines from the test
        // itself.
        platform::Log::ClearRecent();
    }
    void InstallScreen() {
        services.screenCapture.SetWriter([this](const std::filesystem::path& path) {
            std::ofstream(path) << "shot " << ++shots;
            return std::string();
        });
    }
    void PressT() {
        input.QueueKey("T");
        scene.Frame(1.0 / 60);
    }
};

TEST_F(ScreenshotHelperTest, TWritesTheScreenUnderTheLocalDateAndTimeInAFolderItMakes) {
    InstallScreen();
    PressT();
    const std::filesystem::path expected = helper.pathtofolder / "screenshot_20240501_120407.png";
    ASSERT_TRUE(std::filesystem::exists(expected));
    EXPECT_EQ(platform::Files::ReadFile(expected), "shot 1");
    EXPECT_TRUE(platform::Log::Contains("Screenshot written to " + expected.string()));
    EXPECT_TRUE(platform::Log::Contains("Done"));
}

TEST_F(ScreenshotHelperTest, TwoShotsWithinOneSecondShareANameAndTheLaterWins) {
    InstallScreen();
    PressT();
    // 400 ms keep the clock within 12:04:07. Two shots counted but one directory entry show that
    // the second replaced the first.
    services.clock.Advance(std::chrono::milliseconds(400));
    PressT();
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(helper.pathtofolder), {}), 1);
    EXPECT_EQ(platform::Files::ReadFile(helper.pathtofolder / "screenshot_20240501_120407.png"), "shot 2");
}

TEST_F(ScreenshotHelperTest, OtherKeysAndATTypedIntoATextFieldTakeNothing) {
    InstallScreen();
    input.QueueKey("Y");
    scene.Frame(1.0 / 60);
    EXPECT_EQ(shots, 0);
    auto& field = scene.CreateObject("Field").AddComponent<platform::InputField>();
    scene.Frame(1.0 / 60);
    input.Focus(field);
    PressT();
    EXPECT_EQ(shots, 0);
    // The same key works once the focus is gone, which proves that the focus alone held it back
    // before.
    input.ClearFocus();
    PressT();
    EXPECT_EQ(shots, 1);
}

TEST_F(ScreenshotHelperTest, WithoutAScreenNothingIsWrittenAndTheLogSaysWhy) {
    // No writer has been set in this test, so the capture fails and the log gets the reason in
    // place of Done.
    PressT();
    EXPECT_FALSE(platform::Log::Contains("Done"));
    EXPECT_TRUE(platform::Log::Contains("Screenshot not taken: there is no screen to capture"));
}

}  // namespace
