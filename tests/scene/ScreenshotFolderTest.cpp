#include "scene/devtools/ScreenshotFolder.h"

#include <optional>

#include "scene/common/GameSettings.h"

#include <gtest/gtest.h>

namespace {

std::string Home(const std::string& name) { return name == "HOME" ? "/home/ann" : ""; }

TEST(ScreenshotFolderTest, AnAbsoluteSettingWinsElseThePicturesFolder) {
    struct Case {
        std::optional<std::string> settings;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {R"({"screenshotFolder": "/srv/shots"})", "/srv/shots"},
        {R"({"screenshotFolder": "shots"})", "/home/ann/Pictures"},  // relative: depends on the start folder
        {R"({"screenshotFolder": 7})", "/home/ann/Pictures"},
        {R"({"oneTimeRewards": {}})", "/home/ann/Pictures"},
        {"not json", "/home/ann/Pictures"},
        {std::nullopt, "/home/ann/Pictures"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            scene::ScreenshotFolder(
                c.settings ? scene::ParseGameSettings(*c.settings).screenshotFolder : std::filesystem::path(), Home),
            c.folder)
            << c.settings.value_or("-");
}

}  // namespace
