#include <gtest/gtest.h>

#include <functional>

#include "app/RunOptions.h"

namespace {

// A desktop-only option under --headless, or a headless-only one without it, used to be ignored in
// silence: the run ended with 0 and did not do what was asked.
TEST(RunOptionsTest, OptionsOfTheOtherBuildAreRefusedWithTheReason) {
    using Asked = std::function<void(app::RunOptions&)>;
    const auto headless = [](const Asked& more) {
        return [more](app::RunOptions& options) {
            options.headless = true;
            more(options);
        };
    };
    const Asked monkey = [](app::RunOptions& options) { options.monkeyEvents = 10; };
    const Asked screenshot = [](app::RunOptions& options) { options.screenshotPath = "shot.png"; };
    const Asked window = [](app::RunOptions& options) { options.windowSize = "1920x1080"; };
    const Asked scripted = [](app::RunOptions& options) {
        options.frames = 3;
        options.scriptPath = "run.script";
    };
    struct Case {
        Asked asked;
        std::string problem;
    };
    const Case cases[] = {
        {monkey, "--monkey needs --headless"},
        {headless(monkey), ""},
        {headless(screenshot), "--screenshot needs a window: it works in the desktop build, without --headless"},
        {screenshot, ""},
        {headless(window), "--window needs a window: it works in the desktop build, without --headless"},
        {window, ""},
        {headless(scripted), ""},
        {scripted, ""},
    };
    for (const Case& c : cases) {
        app::RunOptions options;
        c.asked(options);
        EXPECT_EQ(app::ConflictingOptions(options), c.problem) << c.problem;
    }
}

}  // namespace
