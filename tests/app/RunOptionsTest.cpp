#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

// A desktop-only option under --headless, or a headless-only one without it, used to be ignored in
// silence: the run ended with 0 and did not do what was asked.
TEST(RunOptionsTest, OptionsOfTheOtherBuildAreRefusedWithTheReason) {
    struct Case {
        app::RunOptions options;
        std::string problem;
    };
    const Case cases[] = {
        {{.monkeyEvents = 10}, "--monkey needs --headless"},
        {{.headless = true, .monkeyEvents = 10}, ""},
        {{.headless = true, .screenshotPath = "shot.png"},
         "--screenshot needs a window: it works in the desktop build, without --headless"},
        {{.screenshotPath = "shot.png"}, ""},
        {{.headless = true, .windowSize = "1920x1080"},
         "--window needs a window: it works in the desktop build, without --headless"},
        {{.windowSize = "1920x1080"}, ""},
        {{.headless = true, .frames = 3, .scriptPath = "run.script"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ConflictingOptions(c.options), c.problem) << c.problem;
}

}  // namespace
