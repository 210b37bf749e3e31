// The small widgets that say what the player chose or why something was refused: the marker of
// the current choice, the note at an input field's limit, the full-screen preference.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "support/FrameStep.h"
#include "support/TempDir.h"
#include "ui/ChoiceMarker.h"
#include "ui/FullScreenPreference.h"
#include "ui/InputLimitNote.h"

namespace {

using testsupport::FrameStep;

void RunFor(platform::Scene& scene, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene.Frame(FrameStep);
}

TEST(ChoiceMarkerTest, FramesTheCurrentChoiceGrownByItsMarginAndHidesForNone) {
    platform::Scene scene;
    platform::GameObject& row = scene.CreateObject("Row");
    platform::GameObject& marker = row.AddChild("Marker");
    platform::GameObject& left = row.AddChild("Left");
    left.rect = {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}};  // pivot at the top-left corner
    platform::GameObject& right = row.AddChild("Right");
    right.rect = platform::RectLayout::Centered({300, 0}, {100, 50});
    int current = 0;
    auto& mark = row.AddComponent<ChoiceMarker>();
    mark.choices = {&left, &right};
    mark.marker = &marker;
    mark.margin = 5;
    mark.current = [&] { return current; };
    scene.Load();
    scene.Frame(FrameStep);
    ASSERT_TRUE(marker.IsActiveSelf());
    const platform::Rect frame = marker.WorldRect(), chosen = left.WorldRect();
    EXPECT_FLOAT_EQ(frame.x, chosen.x - 5);
    EXPECT_FLOAT_EQ(frame.y, chosen.y - 5);
    EXPECT_FLOAT_EQ(frame.width, chosen.width + 10);
    EXPECT_FLOAT_EQ(frame.height, chosen.height + 10);
    current = 1;
    scene.Frame(FrameStep);
    EXPECT_FLOAT_EQ(marker.WorldRect().x, right.WorldRect().x - 5);
    for (const int none : {-1, 2}) {
        current = none;
        scene.Frame(FrameStep);
        EXPECT_FALSE(marker.IsActiveSelf()) << none;
    }
}

struct LimitScene : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& fieldObject = scene.CreateObject("Name");
    platform::InputField& field = fieldObject.AddComponent<platform::InputField>();
    platform::GameObject& note = scene.CreateObject("Limit");

    void SetUp() override {
        field.characterLimit = 5;
        auto& limit = scene.CreateObject("Notes").AddComponent<InputLimitNote>();
        limit.field = &field;
        limit.note = &note;
        scene.Load();
        scene.Frame(FrameStep);
        input.Focus(field);
    }
    void Type(const std::string& text) {
        input.QueueText(text);
        scene.Frame(FrameStep);
    }
};

TEST_F(LimitScene, TypingPastTheLimitIsRefusedVisiblyAndTypingWithinItIsNot) {
    EXPECT_FALSE(note.IsActiveSelf());
    Type("Ёжик");
    EXPECT_FALSE(note.IsActiveSelf()) << "four of five characters";
    Type("!");
    EXPECT_FALSE(note.IsActiveSelf()) << "exactly at the limit, nothing was refused";
    Type("?");
    EXPECT_EQ(field.GetText(), "Ёжик!");
    EXPECT_TRUE(note.IsActiveSelf()) << "the sixth character was refused";
    input.QueueKey("Backspace");
    scene.Frame(FrameStep);
    EXPECT_FALSE(note.IsActiveSelf()) << "shorter than the limit again";
    Type("abc");
    EXPECT_EQ(field.GetText(), "Ёжикa");
    EXPECT_TRUE(note.IsActiveSelf()) << "a paste cut at the limit";
    RunFor(scene, InputLimitNote::ShowSeconds + 0.1);
    EXPECT_FALSE(note.IsActiveSelf()) << "the note goes by itself";
}

TEST(InputFieldLimitTest, OnlyTextTheLimitCutsOffRaisesLimitReached) {
    platform::Scene scene;
    auto& field = scene.CreateObject("Field").AddComponent<platform::InputField>();
    int reached = 0;
    auto subscription = field.limitReached.Subscribe([&] { ++reached; });
    scene.Load();
    field.TypeText("abcdefgh");
    EXPECT_EQ(reached, 0) << "no limit";
    field.SetText("");
    field.characterLimit = 3;
    field.TypeText(
        "a\x01"
        "b");  // a control character is filtered, not cut by the limit
    EXPECT_EQ(reached, 0);
    field.TypeText("c");
    EXPECT_EQ(reached, 0);
    field.TypeText("\x01");
    EXPECT_EQ(reached, 0) << "nothing acceptable was typed";
    field.TypeText("d");
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(field.GetText(), "abc");
}

TEST(FullScreenPreferenceTest, TheChoiceSurvivesARestartHoweverItWasMade) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        // Each block opens a new store on the same file, which plays the part of a restart: only
        // what reached the file survives.
        platform::Prefs prefs(file);
        FullScreenPreference preference(prefs);
        platform::Application::SetFullscreen(true);  // left over from elsewhere: the store decides
        preference.Load();
        EXPECT_FALSE(platform::Application::WantsFullscreen()) << "windowed until chosen";
        EXPECT_FALSE(prefs.HasKey(FullScreenPreference::Key)) << "nothing written before a choice";
        platform::Application::ToggleFullscreen();  // F11
        // The toggle bypasses the preference. Follow picks up the application's state and stores
        // it.
        preference.Follow();
        EXPECT_TRUE(preference.IsOn());
    }
    {
        platform::Prefs prefs(file);
        // The default of -1 would show that nothing was saved, so 1 proves that the toggle reached
        // the file.
        EXPECT_EQ(prefs.GetInt(FullScreenPreference::Key, -1), 1);
        FullScreenPreference preference(prefs);
        // The application's state is static and still full screen from the block above. Without
        // this reset the check after Load would pass even if Load did nothing.
        platform::Application::SetFullscreen(false);
        preference.Load();
        EXPECT_TRUE(platform::Application::WantsFullscreen()) << "the next start opens full screen";
        platform::Application::SetFullscreen(false);  // the settings page's switch
        preference.Follow();
    }
    platform::Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt(FullScreenPreference::Key, -1), 0);
    platform::Application::SetFullscreen(false);
}

}  // namespace
