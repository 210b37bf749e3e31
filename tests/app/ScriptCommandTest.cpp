#include <gtest/gtest.h>

#include "app/ScriptCommand.h"

using app::ParseScript;
using app::ScriptVerb;

TEST(ScriptCommandTest, ParsesEveryVerbWithItsArguments) {
    // Sixteen lines go in and fourteen commands come out: the comment and the blank line give
    // none. The path for 'type' needs quotes because a text follows it, while 'tap' takes the rest
    // of its line, spaces included.
    const auto result = ParseScript(
        "# a comment\n"
        "frames 10\n"
        "\n"
        "wait 1.5\n"
        "tap Canvas/Pages/Shop Tab\n"
        "drag Canvas/List 0 -300\n"
        "type \"Canvas/Account/Name Field\" Ёжик в тумане\n"
        "key Escape\n"
        "pause\nresume\ndump\ndump Canvas\nsave\nprefs\nlog\n"
        "screenshot shot.png\n");
    ASSERT_EQ(result.error, "");
    // Stops the test on a wrong count, since the checks below index up to c[13].
    ASSERT_EQ(result.commands.size(), 14u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].verb, ScriptVerb::Frames);
    EXPECT_EQ(c[0].number, 10);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].number, 1.5);
    EXPECT_EQ(c[2].path, "Canvas/Pages/Shop Tab");
    EXPECT_EQ(c[3].path, "Canvas/List");
    EXPECT_EQ(c[3].dy, -300);
    EXPECT_EQ(c[4].path, "Canvas/Account/Name Field");
    EXPECT_EQ(c[4].text, "Ёжик в тумане");
    // The key name travels in the path field; there is no separate field checked for it.
    EXPECT_EQ(c[5].path, "Escape");
    // The argument of 'dump' is optional: a bare 'dump' leaves the path empty, and the next one
    // carries "Canvas".
    EXPECT_EQ(c[8].path, "");
    EXPECT_EQ(c[9].path, "Canvas");
    EXPECT_EQ(c[13].verb, ScriptVerb::Screenshot);
}

TEST(ScriptCommandTest, WheelTakesAPathAndSignedStepsAndHoverAPath) {
    const auto result = ParseScript("wheel Canvas/List -3\nhover \"Canvas/A B\"\n");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[0].verb, app::ScriptVerb::Wheel);
    EXPECT_EQ(result.commands[0].path, "Canvas/List");
    // The steps share the number field with 'frames', but here a negative value is accepted.
    EXPECT_EQ(result.commands[0].number, -3);
    EXPECT_EQ(result.commands[1].verb, app::ScriptVerb::Hover);
    EXPECT_EQ(result.commands[1].path, "Canvas/A B");
}

TEST(ScriptCommandTest, PadTakesAButtonOrAStickAndWhereToPutIt) {
    const auto result = ParseScript("pad a\npad LB\npad RightStick 0 1\npad leftstick -0.5 0.25\n");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 4u);
    EXPECT_EQ(result.commands[0].verb, app::ScriptVerb::Pad);
    EXPECT_EQ(result.commands[0].path, "a");
    EXPECT_EQ(result.commands[1].path, "LB");
    EXPECT_EQ(result.commands[2].path, "RightStick");
    EXPECT_EQ(result.commands[2].dx, 0);
    EXPECT_EQ(result.commands[2].dy, 1);
    EXPECT_EQ(result.commands[3].dx, -0.5);
    EXPECT_EQ(result.commands[3].dy, 0.25);
}

TEST(ScriptCommandTest, BadLinesNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\ntapp Canvas\n", "line 2: unknown command 'tapp'"},
        {"frames\n", "line 1: 'frames' expects a number that is not negative"},
        {"frames -3\n", "line 1: 'frames' expects a number that is not negative"},
        {"frames 2.5\n", "line 1: 'frames' expects a whole number"},
        {"wait soon\n", "line 1: 'wait' expects a number that is not negative"},
        {"tap\n", "line 1: 'tap' expects an object path"},
        {"drag Canvas 10\n", "line 1: 'drag' expects an object path and two numbers"},
        {"drag Canvas ten 10\n", "line 1: 'drag' expects an object path and two numbers"},
        {"type\n", "line 1: 'type' expects an object path and a text"},
        {"key\n", "line 1: 'key' expects a key name"},
        {"pause now\n", "line 1: 'pause' has unexpected words at the end"},
        {"dump \"Canvas\n", "line 1: 'dump' has an unclosed quote"},
        {"frames nan\n", "line 1: 'frames' expects a number that is not negative"},
        // Numbers the runner would have cast out of range.
        {"frames 1e19\n", "line 1: 'frames' expects at most 9007199254740992 frames"},
        {"wait 1e300\n", "line 1: 'wait' expects at most 9007199254740992 frames"},
        {"wait 1.6e14\n", "line 1: 'wait' expects at most 9007199254740992 frames"},
        {"drag Canvas 1e300 0\n", "line 1: 'drag' expects distances of at most 1000000 pixels"},
        {"drag Canvas 0 -4e38\n", "line 1: 'drag' expects distances of at most 1000000 pixels"},
        {"wheel Canvas\n", "line 1: 'wheel' expects an object path and a whole number of steps from -1000 to 1000"},
        {"wheel Canvas 1.5\n", "line 1: 'wheel' expects an object path and a whole number of steps from -1000 to 1000"},
        {"wheel Canvas 1001\n",
         "line 1: 'wheel' expects an object path and a whole number of steps from -1000 to 1000"},
        {"hover\n", "line 1: 'hover' expects an object path"},
        {"hover Canvas more\n", "line 1: 'hover' has unexpected words at the end"},
        {"focus Canvas\n", "line 1: 'focus' has unexpected words at the end"},
        {"pad\n", "line 1: 'pad' expects a button name or a stick and two numbers"},
        {"pad Z\n",
         "line 1: 'pad' expects a button (A, B, X, Y, Start, Back, LB, RB, Up, Down, Left, Right) or a stick "
         "(LeftStick, RightStick), not 'Z'"},
        {"pad A now\n", "line 1: 'pad' has unexpected words at the end"},
        {"pad LeftStick 1\n", "line 1: 'pad' expects a stick and two numbers from -1 to 1"},
        {"pad RightStick 0 1.5\n", "line 1: 'pad' expects a stick and two numbers from -1 to 1"},
        {"pad RightStick nan 0\n", "line 1: 'pad' expects a stick and two numbers from -1 to 1"},
    };
    for (const Case& c : cases) {
        const auto result = ParseScript(c.script);
        EXPECT_EQ(result.error, c.error) << c.script;
        EXPECT_TRUE(result.commands.empty()) << c.script;
    }
}
